#pragma once

#include "runtime/errors.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace calc {

// Unit codes: the positions of the entries in the main window's unit lists.
enum WeightUnit { Kilograms = 0, Pounds = 1 };
enum HeightUnit { Meters = 0, Feet = 1, Inches = 2 };

// The entries of the two lists, in the order of their codes.
const QStringList &weightUnitNames();
const QStringList &heightUnitNames();

// The code of the entry that a list's text names, ignoring case, spaces
// around it and invisible format marks, so a typed "pounds" is Pounds; -1
// for a text that names none.
int unitCode(const QString &text, const QStringList &names);

// The values a calculation leaves behind, owned by the main window. A
// failed calculation keeps the weight and height it read but never stores a
// factor or an index it could not use.
struct BmiState {
    double weight = 0;
    double height = 0;
    double unitFactor = 0;
    double bmi = 0;
};

struct BmiResult {
    QString text;     // the index with three decimals
    QString verdict;  // one sentence
};

// One press of Calculate: reads the two texts and the two list indexes (-1
// for a list whose text matches none of its entries), updates the state and
// gives the result to show, or the error to report.
runtime::Expected<BmiResult> calculate(BmiState &state,
                                       const QString &weightText, const QString &heightText,
                                       int weightUnit, int heightUnit,
                                       const QLocale &locale = QLocale::system());

// The sentence for an index, tested on the full value.
QString verdict(double bmi);

} // namespace calc
