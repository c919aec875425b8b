#include "windows/icon.h"

#include "iconpixels.h"

#include <QImage>
#include <QPixmap>

namespace windows {

QIcon programIcon()
{
    // Straight from pixels: reading a PNG would load every image format
    // plugin first, which costs more than the rest of the window.
    static const QIcon icon(QPixmap::fromImage(
        QImage(reinterpret_cast<const uchar *>(iconPixels), iconWidth, iconHeight, QImage::Format_ARGB32)));
    return icon;
}

} // namespace windows
