#include "calc/bmi.h"

#include "runtime/core/numbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace calc {

namespace {

struct UnitFactor {
    WeightUnit weightUnit;
    HeightUnit heightUnit;
    double factor;  // turns weight / height^2 in these units into kg/m^2
};

// Each factor is its own constant: pounds and feet is 4.88, not
// 3.28083^2 / 2.2046, and pounds and inches 703, not 39.37^2 / 2.2046.
const std::array<UnitFactor, 6> &unitFactors()
{
    static const std::array<UnitFactor, 6> table{{
        {WeightUnit::Kilograms, HeightUnit::Meters, 1.0},
        {WeightUnit::Kilograms, HeightUnit::Feet, std::pow(3.28083, 2.0)},
        {WeightUnit::Kilograms, HeightUnit::Inches, std::pow(39.37, 2.0)},
        {WeightUnit::Pounds, HeightUnit::Meters, 1.0 / 2.2046},
        {WeightUnit::Pounds, HeightUnit::Feet, 4.88},
        {WeightUnit::Pounds, HeightUnit::Inches, 703},
    }};
    return table;
}

// The texts below are English, and the user's language where the program
// has a translation (translations/).
QString shown(const char *text)
{
    return QCoreApplication::translate("calc", text);
}

struct Verdict {
    double below;  // the row holds for an index under this bound
    const char *sentence;
};

// Tested from the top; the first row that holds wins.
constexpr const char *normal = QT_TRANSLATE_NOOP("calc", "You are normal.");
constexpr std::array<Verdict, 4> verdicts{{
    {16.5, QT_TRANSLATE_NOOP("calc", "You are severly underweight.")},
    {18.5, QT_TRANSLATE_NOOP("calc", "You are underweight.")},
    {25.0, normal},
    {30.0, QT_TRANSLATE_NOOP("calc", "You are overweight.")},
}};
constexpr const char *aboveAll = QT_TRANSLATE_NOOP("calc", "You are obesity.");

// The units' names, in the order of their codes.
constexpr std::array<const char *, 2> weightUnits{
    QT_TRANSLATE_NOOP("calc", "Kilograms"),
    QT_TRANSLATE_NOOP("calc", "Pounds"),
};
// Where a language shortens a unit's name to fit its list ("Kilo"), its
// name in full is read too when typed, as it always was.
struct NameInFull {
    const char *source;
    const char *comment;
};
constexpr std::array<NameInFull, 2> weightUnitsInFull{{
    QT_TRANSLATE_NOOP3("calc", "Kilograms", "the unit's name in full, read when typed"),
    QT_TRANSLATE_NOOP3("calc", "Pounds", "the unit's name in full, read when typed"),
}};
constexpr std::array<const char *, 3> heightUnits{
    QT_TRANSLATE_NOOP("calc", "Meters"),
    QT_TRANSLATE_NOOP("calc", "Feet"),
    QT_TRANSLATE_NOOP("calc", "Inches"),
};

// A name as it is compared: Swiss German writes "ss" where German writes
// "ß", and both users may type either ("Fuss", "Fuß").
QString folded(QString name)
{
    return name.replace(QChar(0x00DF), QLatin1String("ss")).replace(QChar(0x1E9E), QLatin1String("ss"));
}

// A typed name in the shown language first (as shown, or in full), then in
// English, which every user may type.
template <typename Unit, std::size_t N>
std::optional<Unit> typedUnit(const QString &text, const std::array<const char *, N> &names,
                              const std::array<NameInFull, N> *namesInFull = nullptr)
{
    const QString typed = folded(runtime::typedText(text));
    for (std::size_t i = 0; i < N; ++i) {
        if (typed.compare(folded(shown(names[i])), Qt::CaseInsensitive) == 0)
            return Unit(i);
        if (namesInFull) {
            const NameInFull &full = (*namesInFull)[i];
            const QString inFull = QCoreApplication::translate("calc", full.source, full.comment);
            if (typed.compare(folded(inFull), Qt::CaseInsensitive) == 0)
                return Unit(i);
        }
    }
    for (std::size_t i = 0; i < N; ++i) {
        if (typed.compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
            return Unit(i);
    }
    return std::nullopt;
}

InputError error(runtime::ErrorKind kind, Input input, const char *message)
{
    return {{kind, shown(message)}, input};
}

} // namespace

QString unitName(WeightUnit unit)
{
    return shown(weightUnits[std::size_t(unit)]);
}

QString unitName(HeightUnit unit)
{
    return shown(heightUnits[std::size_t(unit)]);
}

std::optional<WeightUnit> weightUnitNamed(const QString &text)
{
    return typedUnit<WeightUnit>(text, weightUnits, &weightUnitsInFull);
}

std::optional<HeightUnit> heightUnitNamed(const QString &text)
{
    return typedUnit<HeightUnit>(text, heightUnits);
}

QString verdict(double bmi)
{
    for (const Verdict &row : verdicts) {
        if (bmi < row.below)
            return shown(row.sentence);
    }
    return shown(aboveAll);
}

QString firstVerdict()
{
    return shown(normal);
}

runtime::Expected<BmiResult, InputError> calculate(const QString &weightText, const QString &heightText,
                                                   std::optional<WeightUnit> weightUnit,
                                                   std::optional<HeightUnit> heightUnit, const QLocale &locale)
{
    using runtime::ErrorKind;

    const auto weight = runtime::toNumber(weightText, locale);
    if (!weight) {
        return error(ErrorKind::NotANumber, Input::Weight,
                     QT_TRANSLATE_NOOP("calc", "The weight must be a number."));
    }
    const auto height = runtime::toNumber(heightText, locale);
    if (!height) {
        return error(ErrorKind::NotANumber, Input::Height,
                     QT_TRANSLATE_NOOP("calc", "The height must be a number."));
    }

    // An index of 0 or below says nothing about a person, and a height of 0
    // would divide by zero.
    if (!(*weight > 0)) {
        return error(ErrorKind::OutOfRange, Input::Weight,
                     QT_TRANSLATE_NOOP("calc", "The weight must be greater than 0."));
    }
    if (!(*height > 0)) {
        return error(ErrorKind::OutOfRange, Input::Height,
                     QT_TRANSLATE_NOOP("calc", "The height must be greater than 0."));
    }

    // A unit that is not in the list has no factor; computing with an older
    // one would give a wrong index.
    const auto &factors = unitFactors();
    const auto weightRow = [&](const UnitFactor &row) { return weightUnit && row.weightUnit == *weightUnit; };
    if (std::ranges::none_of(factors, weightRow)) {
        return error(ErrorKind::NoSelection, Input::WeightUnitList,
                     QT_TRANSLATE_NOOP("calc", "Choose a weight unit from the list."));
    }
    const auto pair = std::ranges::find_if(factors, [&](const UnitFactor &row) {
        return weightRow(row) && heightUnit && row.heightUnit == *heightUnit;
    });
    if (pair == factors.end()) {
        return error(ErrorKind::NoSelection, Input::HeightUnitList,
                     QT_TRANSLATE_NOOP("calc", "Choose a height unit from the list."));
    }

    // Both quotients and the product stay in long double, so a quotient
    // beyond the range of a double whose product comes back into it still
    // gives the right index; only the final rounding can overflow. A weight
    // that large is the likelier typing slip, so the user goes back there.
    const long double perHeight = static_cast<long double>(*weight) / *height;
    const long double perArea = perHeight / *height;
    const auto bmi = runtime::checkedDouble(perArea * pair->factor);
    if (!bmi) {
        return error(ErrorKind::FloatingPoint, Input::Weight,
                     QT_TRANSLATE_NOOP("calc",
                                       "The result is too large to calculate. Check the weight and the height."));
    }
    return BmiResult{*bmi, runtime::toFixed3(*bmi, locale), verdict(*bmi)};
}

} // namespace calc
