#pragma once

#include "runtime/core/errors.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace calc {

// The unit codes that the calculation reads, each pair with its factor.
enum class WeightUnit { Kilograms = 0, Pounds = 1 };
enum class HeightUnit { Meters = 0, Feet = 1, Inches = 2 };

// A unit's name, in the program's language.
QString unitName(WeightUnit unit);
QString unitName(HeightUnit unit);

// The unit that a text names, in the program's language or in English,
// ignoring case, spaces around it and invisible format marks, so a typed
// "pounds" is Pounds whatever the language; nothing for a text that names
// none.
std::optional<WeightUnit> weightUnitNamed(const QString &text);
std::optional<HeightUnit> heightUnitNamed(const QString &text);

// The inputs of a calculation, so that an error can name the one the user
// has to change.
enum class Input { Weight, Height, WeightUnitList, HeightUnitList };

struct InputError : runtime::Error {
    Input input;
};

struct BmiResult {
    double bmi;       // the full value, which the verdict is taken from
    QString text;     // the index with three decimals
    QString verdict;  // one sentence, in the program's language
};

// One press of Calculate: reads the two texts and the two units (nothing
// for a list whose text matches none of its entries) and gives the result
// to show, or the error to report. Nothing carries over from one press to
// the next.
runtime::Expected<BmiResult, InputError> calculate(const QString &weightText, const QString &heightText,
                                                   std::optional<WeightUnit> weightUnit,
                                                   std::optional<HeightUnit> heightUnit,
                                                   const QLocale &locale = QLocale::system());

// The sentence for an index, tested on the full value, in the program's
// language; so are the errors' messages.
QString verdict(double bmi);

// The sentence the main window shows before its first calculation: the
// normal one.
QString firstVerdict();

} // namespace calc
