#include "runtime/widgets/weblink.h"

#include <QDesktopServices>
#include <QUrl>

namespace runtime {

void openWebAddress(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

} // namespace runtime
