#include "ui/icon.h"

#include "iconpixels.h"

#include <QImage>
#include <QPixmap>

namespace ui {

QIcon programIcon()
{
    // Straight from pixels: reading a PNG makes Qt load every image format
    // plugin first, which cost a twentieth of start-up.
    return QIcon(QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar *>(iconPixels), iconWidth, iconHeight, QImage::Format_ARGB32)));
}

} // namespace ui
