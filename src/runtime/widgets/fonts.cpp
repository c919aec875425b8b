#include "runtime/widgets/fonts.h"

#include "runtime/widgets/platform.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstring>

namespace runtime {

namespace {

QString family(const char *design, bool scaled)
{
    // Liberation Sans has Arial's metrics, Liberation Serif those of Times New
    // Roman; MS Sans Serif is close enough to Arial's widths that a caption
    // sized for it fits in Liberation Sans too. MS Sans Serif is a raster
    // face, with Microsoft Sans Serif its outline successor; Arial and Times
    // New Roman scale as they are.
    struct Substitute {
        const char *design;
        const char *metricCompatible;
        const char *scalableSuccessor;
    };
    static constexpr Substitute substitutes[] = {
        {"MS Sans Serif", "Liberation Sans", "Microsoft Sans Serif"},
        {"Arial", "Liberation Sans", nullptr},
        {"Times New Roman", "Liberation Serif", nullptr},
    };
    for (const Substitute &s : substitutes) {
        if (std::strcmp(s.design, design) == 0)
            return platform::fontFamily(s.design, s.metricCompatible, scaled ? s.scalableSuccessor : nullptr);
    }
    return QString::fromLatin1(design);
}

bool textsTranslated = false;

bool scaledScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() != 1.0;
}

} // namespace

void setTextsTranslated(bool translated)
{
    textsTranslated = translated;
}

QFont designFont(const DesignFont &font)
{
    QFont result(family(font.family, scaledScreen()));
    result.setPointSizeF(font.pointSize);
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    result.setUnderline(font.underline);
    // The design's own captions are fixed texts that the face covers, so no
    // fallback faces need looking up for them.
    result.setStyleStrategy(textsTranslated ? QFont::PreferDefault : QFont::NoFontMerging);
    return result;
}

QFont messageBoxFont(QFont font)
{
    if (scaledScreen())
        font.setFamily(family("MS Sans Serif", true));
    return font;
}

} // namespace runtime
