/*
 * Weighs each colour's linearised channels into a luminance, then divides the lighter by the
 * darker.
 */
#include "runtime/widgets/contrast.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

// Relative luminance, as WCAG 2 defines it.
double luminance(const QColor &colour)
{
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

} // namespace

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The larger goes on top, so argument order does not matter; 0.05 keeps black from dividing by
    // zero: 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace runtime
