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
// is clipped.
QFont designFont(const DesignFont &font);

} // namespace runtime
