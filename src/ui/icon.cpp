#include "ui/icon.h"

#include "iconpixels.h"

#include <QImage>
#include <QPixmap>

namespace ui {

QIcon programIcon()
{
    // Straight from pixels: reading a PNG makes Qt load every image format
    // plugin first, which cost a twentieth of start-up. One picture for
    // each size drawn, of which Qt hands each place the one that fits it:
    // the title bar 16 x 16 at 100 %, 24 x 24 at 150 %.
    QIcon icon;
    for (const IconPicture &picture : iconPictures) {
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(picture.pixels), picture.size,
                                                 picture.size, QImage::Format_ARGB32)));
    }
    return icon;
}

} // namespace ui
