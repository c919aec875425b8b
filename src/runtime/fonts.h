#pragma once

#include <QFont>
#include <QString>

namespace runtime {

// Makes the faces the window designs name available on systems without them,
// through metric-compatible substitutes, so no caption is clipped.
void installDesignFontSubstitutes();

struct DesignFont {
    const char *family;
    double pointSize;
    bool bold = false;
    bool underline = false;
};

QFont designFont(const DesignFont &font);

} // namespace runtime
