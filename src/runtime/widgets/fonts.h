#pragma once

#include <QFont>

namespace runtime {

// A font as a window design gives it: the face it names, its size in points.
struct DesignFont {
    const char *family;
    double pointSize;
    bool bold = false;
    bool underline = false;
};

// The design font as a QFont. The faces the designs name are Windows' own;
// elsewhere the font asks for a metric-compatible substitute, so no caption
// is clipped. On a screen scaled above 100 % (the primary screen's, where the
// windows open), a raster face of the design gives way to its scalable
// successor, as Windows itself substitutes it: a raster face has strokes
// for a few pixel sizes only, and drawn at others it loses them.
QFont designFont(const DesignFont &font);

// A message box's font, given the system's (`font`): on a scaled screen in
// the face the windows' texts get there, at the system's size. Qt draws a
// face at its unscaled size and scales the drawing, and a face with bitmap
// strikes for small sizes (Wine's Tahoma, its message font; any raster
// face) comes out with strokes missing.
QFont messageBoxFont(QFont font);

// Whether the program's texts are translated: translations may hold letters
// that the design's faces lack (Arabic, or the typographic apostrophe,
// which Wine's MS Sans Serif has not), and the design fonts then take them
// from the system's faces. The design's own English texts need none.
void setTextsTranslated(bool translated);

} // namespace runtime
