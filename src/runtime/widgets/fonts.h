#pragma once

#include <QFont>

class QWidget;

namespace runtime {

// A font as a window design gives it: the face it names, its size in points.
struct DesignFont {
    const char *family;
    double pointSize;
    bool bold = false;
    bool underline = false;
};

// Which texts a window shows: the design's own English ones, or their
// translations. Translations may hold letters that the design's faces lack
// (Arabic, or the typographic apostrophe, which Wine's MS Sans Serif has
// not), and their fonts then take them from the system's faces; the
// design's own texts need none, and no fallback faces are looked up for
// them.
enum class Texts { Design, Translated };

// The design font as a QFont, for controls showing `texts`. The faces the
// designs name are Windows' own; elsewhere the font asks for a
// metric-compatible substitute, so no caption is clipped. On a screen
// scaled above 100 % (the primary screen's, where the windows open), a
// raster face of the design gives way to its scalable successor, as
// Windows itself substitutes it: a raster face has strokes for a few pixel
// sizes only, and drawn at others it loses them.
QFont designFont(const DesignFont &font, Texts texts);

// A message box's font, given the system's (`font`): on a scaled screen in
// the face the windows' texts get there, at the system's size. Qt draws a
// face at its unscaled size and scales the drawing, and a face with bitmap
// strikes for small sizes (Wine's Tahoma, its message font; any raster
// face) comes out with strokes missing.
QFont messageBoxFont(QFont font);

// While it lasts, `font` (a window's own) is the application's font too,
// for building the window's controls: a line edit lays out its empty text
// in the application's font before it takes its window's, and a font that
// nothing ever shows would otherwise be set up at start-up, with the
// search for its fallback faces. As it ends the application's font is the
// one before again, and `window` and its controls take from it whatever
// their own fonts leave open, as if it had never changed. Message boxes
// and tooltips, made later, are in the application's font as before.
class BuildingInFont
{
public:
    BuildingInFont(QWidget *window, const QFont &font);
    ~BuildingInFont();
    BuildingInFont(const BuildingInFont &) = delete;
    BuildingInFont &operator=(const BuildingInFont &) = delete;

private:
    QWidget *m_window;
    QFont m_applicationFont;
};

} // namespace runtime
