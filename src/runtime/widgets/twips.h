#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

namespace runtime {

// Window designs are laid out in twips: 1440 to the inch, so 15 to a pixel at
// 96 dots per inch. Qt's logical pixels are 96-dpi pixels on every screen
// (high-DPI scaling does the rest), so this is the one conversion needed.
constexpr int twipsPerPixel = 15;

constexpr int twips(int value)
{
    return (value + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// The design's fixed dialog border: a title bar with its system menu and
// close box, no minimise or maximise box, and no resizing.
constexpr Qt::WindowFlags fixedDialogBorder = Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                                              | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                              | Qt::WindowCloseButtonHint;

// Names a control as its design does and puts it where the design has it.
template <typename W>
W *place(W *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

} // namespace runtime
