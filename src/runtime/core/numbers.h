#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace runtime {

// A text as the user meant it: without the invisible format characters
// (Unicode category Cf: direction marks, zero-width spaces, byte order
// marks) that pasting brings along, with full-width ASCII forms (from East
// Asian input methods) as plain ASCII, and without surrounding spaces.
QString typedText(const QString &text);

// Reads a number the way a user types it, as typedText() leaves it: in the
// given locale or, failing that, with "." as the decimal separator (or ","
// where the locale's is a point and it groups with neither, as in
// Switzerland), and in
// neither with digit group separators, which nobody types in a weight or a
// height ("1.500" on a German desktop is 1.5, "1,750" on an English one no
// number). Texts that are not a finite double ("", "72kg", "nan", "inf",
// "1e999") give nothing.
std::optional<double> toNumber(const QString &text, const QLocale &locale = QLocale::system());

// The number with exactly three decimals, in the locale's separators and
// digit grouping, correctly rounded from the double itself.
QString toFixed3(double value, const QLocale &locale = QLocale::system());

// The text with its ASCII digits written in the locale's own (Arabic-Indic
// in Egypt), and a point between two of them as the locale's decimal
// separator, as QString::arg writes a number given with %L; the same text
// where the locale writes ASCII digits. For the numbers that a translation
// holds as written: a year, a version ("١٫٠": a full stop beside the
// Arabic-Indic zero would read as two).
QString inLocaleDigits(const QString &text, const QLocale &locale = QLocale());

// Rounds an extended-precision result to double; nothing where the result
// is not a finite double (an overflow or an invalid operation on the way).
std::optional<double> checkedDouble(long double value);

} // namespace runtime
