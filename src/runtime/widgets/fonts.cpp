#include "runtime/widgets/fonts.h"

#include "runtime/widgets/platform.h"

#include <cstring>

namespace runtime {

namespace {

QString family(const char *design)
{
    // Liberation Sans has Arial's metrics, Liberation Serif those of Times New
    // Roman; MS Sans Serif is close enough to Arial's widths that a caption
    // sized for it fits in Liberation Sans too.
    struct Substitute {
        const char *design;
        const char *metricCompatible;
    };
    static constexpr Substitute substitutes[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
    };
    for (const Substitute &s : substitutes) {
        if (std::strcmp(s.design, design) == 0)
            return platform::fontFamily(s.design, s.metricCompatible);
    }
    return QString::fromLatin1(design);
}

QLocale::Script designScript = QLocale::LatinScript;

} // namespace

void setDesignScript(QLocale::Script script)
{
    designScript = script;
}

QFont designFont(const DesignFont &font)
{
    QFont result(family(font.family));
    result.setPointSizeF(font.pointSize);
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    result.setUnderline(font.underline);
    // The design's captions are fixed texts that the face covers in a Latin
    // script, so no fallback faces need looking up for them then.
    result.setStyleStrategy(designScript == QLocale::LatinScript ? QFont::NoFontMerging : QFont::PreferDefault);
    return result;
}

} // namespace runtime
