#pragma once

#include <QFont>
#include <QLocale>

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

// The script the program's texts are written in: where it is not Latin, the
// design fonts take the letters their faces lack from the system's faces
// for that script (Arabic from an Arabic face).
void setDesignScript(QLocale::Script script);

} // namespace runtime
