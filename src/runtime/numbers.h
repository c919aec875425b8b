#pragma once

#include "runtime/errors.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace runtime {

// Reads a number the way a user types it: surrounding spaces ignored, in the
// given locale or, failing that, with "." as the decimal separator. Texts
// that are not a finite double ("", "72kg", "nan", "inf", "1e999") give
// nothing.
std::optional<double> toNumber(const QString &text, const QLocale &locale = QLocale::system());

// The number with exactly three decimals, in the locale's separators and
// digit grouping, correctly rounded from the double itself.
QString toFixed3(double value, const QLocale &locale = QLocale::system());

double power(double base, double exponent);

// Rounds an extended-precision result to double; a result that is not a
// finite double is the floating-point error.
Expected<double> checkedDouble(long double value);

} // namespace runtime
