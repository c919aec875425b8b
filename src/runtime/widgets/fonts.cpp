#include "runtime/widgets/fonts.h"

#include "runtime/widgets/platform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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

bool scaledScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen && screen->devicePixelRatio() != 1.0;
}

} // namespace

QFont designFont(const DesignFont &font, Texts texts)
{
    QFont result(family(font.family, scaledScreen()));
    result.setPointSizeF(font.pointSize);
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    result.setUnderline(font.underline);
    // The design's own captions are fixed texts that the face covers, so no
    // fallback faces need looking up for them.
    result.setStyleStrategy(texts == Texts::Translated ? QFont::PreferDefault : QFont::NoFontMerging);
    return result;
}

QFont messageBoxFont(QFont font)
{
    if (scaledScreen())
        font.setFamily(family("MS Sans Serif", true));
    return font;
}

BuildingInFont::BuildingInFont(QWidget *window, const QFont &font)
    : m_window(window)
    , m_applicationFont(QGuiApplication::font())
{
    // QGuiApplication's, not QApplication's: that one would also drop the
    // fonts the desktop gives some kinds of widget (message boxes' texts,
    // menus) and tell every widget of the change.
    QGuiApplication::setFont(font);
}

BuildingInFont::~BuildingInFont()
{
    QGuiApplication::setFont(m_applicationFont);
    // The controls took what their fonts leave open (the style name, say)
    // from the application's font as it was while they were made.
    QEvent change(QEvent::ApplicationFontChange);
    QCoreApplication::sendEvent(m_window, &change);
}

} // namespace runtime
