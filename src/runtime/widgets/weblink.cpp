#include "runtime/widgets/weblink.h"

#include "runtime/widgets/activation.h"
#include "runtime/widgets/platform.h"
#include "runtime/widgets/fonts.h"

#include "appinfo.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace runtime {

namespace {

struct WebLink {
    Q_DECLARE_TR_FUNCTIONS(runtime::WebLink)
};

} // namespace

void openWebAddress(QWidget *window, const QUrl &url)
{
    if (QDesktopServices::openUrl(url) && !platform::webAddressWentNowhere())
        return;
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(appinfo::name),
                    WebLink::tr("No program here opens web addresses. To visit the page, type or copy "
                                "this address into a web browser:\n\n%1")
                        .arg(url.toString()),
                    QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("webAddressUnopened"));
    box.setFont(messageBoxFont(box.font()));
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    if (window)
        activate(window);
}

} // namespace runtime
