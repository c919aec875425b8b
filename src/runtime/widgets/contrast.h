#pragma once

class QColor;

namespace runtime {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on
// white), as WCAG 2 defines it; text wants 4.5 or more.
double contrast(const QColor &a, const QColor &b);

} // namespace runtime
