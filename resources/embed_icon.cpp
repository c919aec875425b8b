// Build tool: turns the icon's PNG into a header of 32-bit ARGB pixels, so
// the program shows its icon without decoding an image at start-up.
//   embed_icon INPUT.png OUTPUT.h

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: embed_icon INPUT.png OUTPUT.h\n");
        return 2;
    }
    const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        std::fprintf(stderr, "embed_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray out = "// Generated from the icon's PNG by embed_icon; do not edit.\n#pragma once\n\n";
    out += "constexpr int iconWidth = " + QByteArray::number(image.width()) + ";\n";
    out += "constexpr int iconHeight = " + QByteArray::number(image.height()) + ";\n";
    out += "alignas(4) constexpr unsigned int iconPixels[] = {";
    for (int y = 0; y < image.height(); ++y) {
        out += "\n   ";
        for (int x = 0; x < image.width(); ++x)
            out += " 0x" + QByteArray::number(image.pixel(x, y), 16).rightJustified(8, '0') + ",";
    }
    out += "\n};\n";
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "embed_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
