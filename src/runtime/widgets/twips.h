#pragma once

#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>

namespace runtime {

// Window designs are laid out in twips: 1440 to the inch, so 15 to a pixel at
// 96 dots per inch. Qt's logical pixels are 96-dpi pixels on every screen
// (high-DPI scaling does the rest), so this is the one conversion needed.
constexpr int twipsPerPixel = 15;

constexpr int twips(int value)
{
    return (value + twipsPerPixel / 2) / twipsPerPixel;
}

constexpr QRect twipsRect(int left, int top, int width, int height)
{
    return {twips(left), twips(top), twips(width), twips(height)};
}

// A control of a window design: its name and its place in twips from the
// top left of the client area (for the window itself, its client area).
struct DesignPlace {
    const char *name;
    int left, top, width, height;
};

constexpr QRect twipsRect(const DesignPlace &place)
{
    return twipsRect(place.left, place.top, place.width, place.height);
}

// Names a control as its design does and puts it where the design has it,
// which its window, once sized, mirrors when it runs right to left: the
// design's left edge becomes the distance from the window's right edge.
template <typename W>
W *place(W *control, const DesignPlace &design)
{
    control->setObjectName(QLatin1String(design.name));
    const QWidget *window = control->parentWidget();
    control->setGeometry(window ? QStyle::visualRect(window->layoutDirection(), window->rect(), twipsRect(design))
                                : twipsRect(design));
    return control;
}

} // namespace runtime
