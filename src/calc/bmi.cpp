#include "calc/bmi.h"

#include "runtime/numbers.h"

#include <algorithm>
#include <array>

namespace calc {

namespace {

struct UnitFactor {
    int weightUnit;
    int heightUnit;
    double factor;  // turns weight / height^2 in these units into kg/m^2
};

// Each factor is its own constant: pounds and feet is 4.88, not
// 3.28083^2 / 2.2046, and pounds and inches 703, not 39.37^2 / 2.2046.
const std::array<UnitFactor, 6> &unitFactors()
{
    static const std::array<UnitFactor, 6> table{{
        {Kilograms, Meters, 1.0},
        {Kilograms, Feet, runtime::power(3.28083, 2.0)},
        {Kilograms, Inches, runtime::power(39.37, 2.0)},
        {Pounds, Meters, 1.0 / 2.2046},
        {Pounds, Feet, 4.88},
        {Pounds, Inches, 703},
    }};
    return table;
}

struct Verdict {
    double below;  // the row holds for an index under this bound
    const char *sentence;
};

// Tested from the top; the first row that holds wins.
constexpr std::array<Verdict, 4> verdicts{{
    {16.5, "You are severly underweight."},
    {18.5, "You are underweight."},
    {25.0, "You are normal."},
    {30.0, "You are overweight."},
}};
constexpr const char *aboveAll = "You are obesity.";

runtime::RuntimeError error(runtime::ErrorKind kind, runtime::ErrorInput input, const char *message)
{
    return {kind, QString::fromLatin1(message), input};
}

} // namespace

const QStringList &weightUnitNames()
{
    static const QStringList names{QStringLiteral("Kilograms"), QStringLiteral("Pounds")};
    return names;
}

const QStringList &heightUnitNames()
{
    static const QStringList names{QStringLiteral("Meters"), QStringLiteral("Feet"), QStringLiteral("Inches")};
    return names;
}

int unitCode(const QString &text, const QStringList &names)
{
    const QString typed = runtime::typedText(text);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (typed.compare(names.at(i), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QString verdict(double bmi)
{
    for (const Verdict &row : verdicts) {
        if (bmi < row.below)
            return QString::fromLatin1(row.sentence);
    }
    return QString::fromLatin1(aboveAll);
}

runtime::Expected<BmiResult> calculate(BmiState &state,
                                       const QString &weightText, const QString &heightText,
                                       int weightUnit, int heightUnit,
                                       const QLocale &locale)
{
    using runtime::ErrorInput;
    using runtime::ErrorKind;

    const auto weight = runtime::toNumber(weightText, locale);
    if (!weight)
        return error(ErrorKind::NotANumber, ErrorInput::Weight, "The weight must be a number.");
    state.weight = *weight;

    const auto height = runtime::toNumber(heightText, locale);
    if (!height)
        return error(ErrorKind::NotANumber, ErrorInput::Height, "The height must be a number.");
    state.height = *height;

    // An index of 0 or below says nothing about a person, and a height of 0
    // would divide by zero.
    if (!(state.weight > 0))
        return error(ErrorKind::OutOfRange, ErrorInput::Weight, "The weight must be greater than 0.");
    if (!(state.height > 0))
        return error(ErrorKind::OutOfRange, ErrorInput::Height, "The height must be greater than 0.");

    // A unit that is not in the list has no factor; computing with an older
    // one would give a wrong index.
    if (weightUnit != Kilograms && weightUnit != Pounds)
        return error(ErrorKind::NoSelection, ErrorInput::WeightUnit, "Choose a weight unit from the list.");
    const auto &factors = unitFactors();
    const auto pair = std::ranges::find_if(factors, [&](const UnitFactor &row) {
        return row.weightUnit == weightUnit && row.heightUnit == heightUnit;
    });
    if (pair == factors.end())
        return error(ErrorKind::NoSelection, ErrorInput::HeightUnit, "Choose a height unit from the list.");
    state.unitFactor = pair->factor;

    // Both quotients and the product stay in long double, so a quotient
    // beyond the range of a double whose product comes back into it still
    // gives the right index; only the final rounding can overflow.
    const long double perHeight = static_cast<long double>(state.weight) / state.height;
    const long double perArea = perHeight / state.height;
    const auto bmi = runtime::checkedDouble(perArea * state.unitFactor);
    if (!bmi)
        return bmi.error();
    state.bmi = *bmi;

    return BmiResult{runtime::toFixed3(state.bmi, locale), verdict(state.bmi)};
}

} // namespace calc
