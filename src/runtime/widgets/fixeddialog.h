#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QWidget>

// The program's windows are fixed dialogs: their border, and how their
// captions and boxes align when they run right to left.
namespace runtime {

// The design's fixed dialog border: a title bar with its system menu and
// close box, no minimise or maximise box, and no resizing.
constexpr Qt::WindowFlags fixedDialogBorder = Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                                              | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                              | Qt::WindowCloseButtonHint;

// The captions and text boxes of a window built right to left start from
// the right, whatever they hold: Qt aligns each by its own text's
// direction, so that "72" or the name "Tolvenar" would start from the left.
inline void alignToWindow(QWidget *window)
{
    if (!window->isRightToLeft())
        return;
    const auto absolute = [](Qt::Alignment alignment) {
        return QStyle::visualAlignment(Qt::RightToLeft, alignment) | Qt::AlignAbsolute;
    };
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        box->setAlignment(absolute(box->alignment()));
    for (QLabel *caption : window->findChildren<QLabel *>())
        caption->setAlignment(absolute(caption->alignment()));
}

} // namespace runtime
