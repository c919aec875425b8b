// Build tool: turns the icon's pictures into a header of 32-bit ARGB pixels,
// so the program shows its icon without decoding an image at start-up. The
// 32 x 32 picture is the design's PNG; the other sizes are the ones drawn
// for them in the Windows icon file, so that a title bar (16 x 16 at 100 %)
// or a task bar gets a picture made for its size, not one Qt scaled.
//   embed_icon DESIGN.png ICON.ico OUTPUT.h SIZE...

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <map>

namespace {

// The 32-bit pictures stored as bitmaps in an ICO file, by size: each a
// BITMAPINFOHEADER, then the rows bottom up as B, G, R, A bytes (which,
// read as a little-endian word, is QImage's ARGB32), then the mask, which
// 32-bit pictures carry only for old systems. PNG pictures are left out.
std::map<int, QImage> icoBitmaps(const QByteArray &data)
{
    std::map<int, QImage> pictures;
    const auto word = [&data](qsizetype at) { return qFromLittleEndian<quint16>(data.constData() + at); };
    const auto dword = [&data](qsizetype at) { return qFromLittleEndian<quint32>(data.constData() + at); };
    if (data.size() < 6 || word(0) != 0 || word(2) != 1)
        return pictures;
    for (int i = 0; i < word(4) && 6 + 16 * (i + 1) <= data.size(); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const qsizetype at = dword(entry + 12);
        if (at + 40 > data.size() || dword(at) != 40)
            continue;  // a PNG, or no bitmap we read
        const int width = int(dword(at + 4));
        const int height = int(dword(at + 8)) / 2;  // the picture and its mask
        if (width <= 0 || width != height || word(at + 14) != 32 || at + 40 + qsizetype(width) * height * 4 > data.size())
            continue;
        QImage image(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            const char *row = data.constData() + at + 40 + qsizetype(height - 1 - y) * width * 4;
            for (int x = 0; x < width; ++x)
                image.setPixel(x, y, qFromLittleEndian<quint32>(row + 4 * x));
        }
        pictures[width] = image;
    }
    return pictures;
}

QByteArray pixels(const QImage &image, int size)
{
    QByteArray out = "alignas(4) constexpr unsigned int iconPixels" + QByteArray::number(size) + "[] = {";
    for (int y = 0; y < image.height(); ++y) {
        out += "\n   ";
        for (int x = 0; x < image.width(); ++x)
            out += " 0x" + QByteArray::number(image.pixel(x, y), 16).rightJustified(8, '0') + ",";
    }
    return out + "\n};\n";
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: embed_icon DESIGN.png ICON.ico OUTPUT.h SIZE...\n");
        return 2;
    }
    const QImage design = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (design.isNull() || design.width() != design.height()) {
        std::fprintf(stderr, "embed_icon: cannot read a square picture from %s\n", argv[1]);
        return 1;
    }
    QFile ico(QString::fromLocal8Bit(argv[2]));
    if (!ico.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "embed_icon: cannot read %s\n", argv[2]);
        return 1;
    }
    const std::map<int, QImage> drawn = icoBitmaps(ico.readAll());

    QByteArray out = "// Generated from the icon's pictures by embed_icon; do not edit.\n#pragma once\n\n";
    QByteArray list = "struct IconPicture {\n    int size;\n    const unsigned int *pixels;\n};\n"
                      "constexpr IconPicture iconPictures[] = {";
    for (int i = 4; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const auto found = drawn.find(size);
        if (size != design.width() && found == drawn.end()) {
            std::fprintf(stderr, "embed_icon: %s has no 32-bit bitmap of %d x %d\n", argv[2], size, size);
            return 1;
        }
        out += pixels(size == design.width() ? design : found->second, size);
        list += "{" + QByteArray::number(size) + ", iconPixels" + QByteArray::number(size) + "}, ";
    }
    list.chop(2);
    out += "\n" + list + "};\n";
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "embed_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
