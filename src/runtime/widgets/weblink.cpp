#include "runtime/widgets/weblink.h"

#include "runtime/widgets/activation.h"
#include "runtime/widgets/platform.h"
#include "runtime/widgets/fonts.h"
#include "runtime/widgets/lineedits.h"

#include "appinfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace runtime {

namespace {

struct WebLink {
    Q_DECLARE_TR_FUNCTIONS(runtime::WebLink)
};

class SelectWhenActive : public QObject
{
public:
    SelectWhenActive(QWidget *box, QLineEdit *edit) : m_edit(edit) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            QMetaObject::invokeMethod(m_edit, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    }

private:
    QLineEdit *m_edit;
};

} // namespace

void openWebAddress(QWidget *window, const QUrl &url)
{
    if (QDesktopServices::openUrl(url) && !platform::webAddressWentNowhere())
        return;
    // The message without its address, which goes into a box of its own.
    const QString message =
        WebLink::tr("No program here opens web addresses. To visit the page, type or copy "
                    "this address into a web browser:\n\n%1");
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(appinfo::name),
                    message.arg(QString()).trimmed(), QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("webAddressUnopened"));
    box.setFont(messageBoxFont(box.font()));
    box.setTextFormat(Qt::PlainText);

    // The address in a read-only box that takes the focus with the address
    // selected: screen readers read it, named by the message, as the box
    // opens; Ctrl+C copies it, Return closes the box. An address reads left
    // to right, in a right-to-left window too, where it keeps to the right
    // as the message does; nothing is added to what is copied.
    readLineEditsWhole();
    auto *address = new QLineEdit(url.toString(), &box);
    address->setObjectName(QStringLiteral("webAddress"));
    address->setReadOnly(true);
    address->setLayoutDirection(Qt::LeftToRight);
    address->setAlignment(Qt::AlignVCenter
                          | (box.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    address->setMinimumWidth(address->fontMetrics().horizontalAdvance(address->text())
                             + 4 * address->fontMetrics().averageCharWidth());
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setBuddy(address);
    // Under the message, where Qt's box has room for a second text.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        int row = 0, column = 0, rows = 0, columns = 0;
        const int at = grid->indexOf(box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
        if (at >= 0) {
            grid->getItemPosition(at, &row, &column, &rows, &columns);
            grid->addWidget(address, row + 1, column, 1, columns);
        }
    }
    box.setDefaultButton(QMessageBox::Ok);
    address->setFocus();
    // Selected once the box has the keys and the address the focus: a
    // selection told before the focus is heard before the box itself.
    SelectWhenActive selectWhenActive(&box, address);
    box.exec();
    if (window)
        activate(window);
}

} // namespace runtime
