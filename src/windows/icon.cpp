#include "windows/icon.h"

namespace windows {

QIcon programIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/tolvenar.png"));
    return icon;
}

} // namespace windows
