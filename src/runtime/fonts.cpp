#include "runtime/fonts.h"

namespace runtime {

void installDesignFontSubstitutes()
{
    // Liberation Sans has Arial's metrics, Liberation Serif those of Times New
    // Roman; MS Sans Serif is close enough to Arial's widths that a caption
    // sized for it fits in Liberation Sans too.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
}

QFont designFont(const DesignFont &font)
{
    QFont result(QString::fromLatin1(font.family));
    result.setPointSizeF(font.pointSize);
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    result.setUnderline(font.underline);
    // The design's captions are fixed texts that the face covers, so no
    // fallback faces need looking up for them.
    result.setStyleStrategy(QFont::NoFontMerging);
    return result;
}

} // namespace runtime
