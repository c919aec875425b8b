/*
 * Checks calc::calculate, which takes a weight and a height as typed text, two optional units and
 * a locale, and gives back either an index with its display text and verdict, or an error. Qt Test
 * runs each _data slot before the slot it is named after, then calls that slot once per row, so a
 * new case is usually just a new row. One table holds input that must be accepted, the other input
 * that must be refused, along with the field the error points to. A last test, without a table,
 * covers a sum that leaves the range of a double on its way to a result that fits.
 */
#include "calc/bmi.h"

#include <QTest>

#include <cfloat>
#include <cmath>

using calc::HeightUnit;
using calc::Input;
using calc::WeightUnit;
using runtime::ErrorKind;
using WeightChoice = std::optional<WeightUnit>;
using HeightChoice = std::optional<HeightUnit>;

// Table columns and QFETCH pass values by their Qt metatype, hence these declarations. They stay
// outside any namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(runtime::ErrorKind)
Q_DECLARE_METATYPE(calc::Input)
Q_DECLARE_METATYPE(WeightChoice)
Q_DECLARE_METATYPE(HeightChoice)

namespace {
// Typed as optionals because a streamed value must have exactly the type of its column: a bare
// WeightUnit would not match a WeightChoice column.
constexpr WeightChoice Kilograms = WeightUnit::Kilograms;
constexpr WeightChoice Pounds = WeightUnit::Pounds;
constexpr HeightChoice Meters = HeightUnit::Meters;
constexpr HeightChoice Feet = HeightUnit::Feet;
constexpr HeightChoice Inches = HeightUnit::Inches;
} // namespace

namespace {
// Compared as whole strings, so a change of wording in calc has to be repeated here.
const QString obesity = QStringLiteral("You are obesity.");
const QString overweight = QStringLiteral("You are overweight.");
const QString normal = QStringLiteral("You are normal.");
const QString underweight = QStringLiteral("You are underweight.");
const QString severe = QStringLiteral("You are severly underweight.");
} // namespace

class CalcTest : public QObject
{
    Q_OBJECT

private slots:
    void calculate_data();
    void calculate();
    void rejects_data();
    void rejects();
    void extendedRangeIntermediates();
};

void CalcTest::calculate_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<WeightChoice>("weightUnit");
    QTest::addColumn<HeightChoice>("heightUnit");
    // Values for this column need a decimal point: a plain 32 would be an int and fail the
    // column's type check.
    QTest::addColumn<double>("bmi");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("verdict");

    // The index worked out by hand: 3.28083 and 39.37 squared, 1 / 2.2046.

    QTest::newRow("kilograms and meters") << "en_US" << "72" << "1.5" << Kilograms << Meters << 32.0 << "32.000" << obesity;
    QTest::newRow("normal weight") << "en_US" << "45" << "1.5" << Kilograms << Meters << 20.0 << "20.000" << normal;
    // 100 / 5² = 4, times the fixed factor 4.88 gives 19.52. Pounds with feet, like pounds with
    // inches below, has a factor of its own instead of going through kilograms and meters.
    QTest::newRow("pounds and feet use 4.88") << "en_US" << "100" << "5" << Pounds << Feet << 4 * 4.88 << "19.520" << normal;
    // 100 / 5² * 3.28083² = 4 * 10.7638454889.
    QTest::newRow("kilograms and feet") << "en_US" << "100" << "5" << Kilograms << Feet << 43.0553819556 << "43.055" << obesity;
    QTest::newRow("pounds and inches use 703") << "en_US" << "144" << "12" << Pounds << Inches << 703.0 << "703.000" << obesity;
    // 100 / 2.2046 = 45.36 kg, and divided by 2² that is 11.34.
    QTest::newRow("pounds and meters") << "en_US" << "100" << "2" << Pounds << Meters << 11.339925610087997 << "11.340" << severe;
    QTest::newRow("kilograms and inches") << "en_US" << "70" << "70" << Kilograms << Inches << 22.142812857142854 << "22.143" << normal;

    // With a height of 1 the index equals the weight, so these rows set the index directly. A
    // limit belongs to the band above it: 16.5 is underweight, 18.5 normal, 25 overweight and 30
    // obesity. The verdict comes from the unrounded index, so 16.4999 is shown as 16.500 and is
    // still severe.
    QTest::newRow("just under 16.5") << "en_US" << "16.4999" << "1" << Kilograms << Meters << 16.4999 << "16.500" << severe;
    QTest::newRow("largest double under 16.5") << "en_US" << "16.499999999999996" << "1" << Kilograms << Meters << 16.499999999999996 << "16.500" << severe;
    QTest::newRow("exactly 16.5") << "en_US" << "16.5" << "1" << Kilograms << Meters << 16.5 << "16.500" << underweight;
    QTest::newRow("largest double under 18.5") << "en_US" << "18.499999999999996" << "1" << Kilograms << Meters << 18.499999999999996 << "18.500" << underweight;
    QTest::newRow("exactly 18.5") << "en_US" << "18.5" << "1" << Kilograms << Meters << 18.5 << "18.500" << normal;
    QTest::newRow("largest double under 25") << "en_US" << "24.999999999999996" << "1" << Kilograms << Meters << 24.999999999999996 << "25.000" << normal;
    QTest::newRow("exactly 25") << "en_US" << "25" << "1" << Kilograms << Meters << 25.0 << "25.000" << overweight;
    QTest::newRow("largest double under 30") << "en_US" << "29.999999999999996" << "1" << Kilograms << Meters << 29.999999999999996 << "30.000" << overweight;
    QTest::newRow("exactly 30") << "en_US" << "30" << "1" << Kilograms << Meters << 30.0 << "30.000" << obesity;
    QTest::newRow("shows 25.000 but is normal") << "en_US" << "24.9996" << "1" << Kilograms << Meters << 24.9996 << "25.000" << normal;
    // Any weight above 0 is accepted, even when the index is too small to show in three decimals.
    QTest::newRow("tiny weight rounds to 0.000") << "en_US" << "1e-300" << "1" << Kilograms << Meters << 1e-300 << "0.000" << severe;
    QTest::newRow("smallest double") << "en_US" << "4.9406564584124654e-324" << "1" << Kilograms << Meters << 4.9406564584124654e-324 << "0.000" << severe;
    // QLocale builds the expected text, as it runs to 309 digits before the decimal point.
    QTest::newRow("largest double") << "en_US" << "1.7976931348623157e308" << "1" << Kilograms << Meters << DBL_MAX << QLocale(QStringLiteral("en_US")).toString(DBL_MAX, 'f', 3) << obesity;
    // 72 divided twice by the largest double is far below the smallest one, so the index becomes
    // 0. That is a result, not an error.
    QTest::newRow("largest double as height") << "en_US" << "72" << "1.7976931348623157e308" << Kilograms << Meters << 0.0 << "0.000" << severe;

    QTest::newRow("spaces around the numbers") << "en_US" << "  72 " << "\t1.5 " << Kilograms << Meters << 32.0 << "32.000" << obesity;
    // 2250 / 1.5² = 1000. Grouping is written in the answer, though the same grouping is refused
    // in English input (see rejects_data).
    QTest::newRow("English grouping shown") << "en_US" << "2250" << "1.5" << Kilograms << Meters << 1000.0 << "1,000.000" << obesity;
    QTest::newRow("exponent") << "en_US" << "7.2e1" << "1.5" << Kilograms << Meters << 32.0 << "32.000" << obesity;
    QTest::newRow("German comma") << "de_DE" << "72" << "1,5" << Kilograms << Meters << 32.0 << "32,000" << obesity;
    QTest::newRow("German falls back to a dot") << "de_DE" << "72" << "1.5" << Kilograms << Meters << 32.0 << "32,000" << obesity;
    QTest::newRow("German grouping shown") << "de_DE" << "2250" << "1,5" << Kilograms << Meters << 1000.0 << "1.000,000" << obesity;
    // The dot groups thousands in German, but here it is read as a decimal point. Taken as 1500,
    // the height would give an index of 0.000.
    QTest::newRow("German height 1.500 is 1.5") << "de_DE" << "72" << "1.500" << Kilograms << Meters << 32.0 << "32,000" << obesity;
    // Likewise 72 and not 72000, which would give 32,000.000 in English notation instead of 32.
    QTest::newRow("German weight 72.000 is 72") << "de_DE" << "72.000" << "1,5" << Kilograms << Meters << 32.0 << "32,000" << obesity;
    QTest::newRow("pasted direction marks") << "en_US" << "\u200E72\u200F" << "\uFEFF1.5" << Kilograms << Meters << 32.0 << "32.000" << obesity;
    QTest::newRow("pasted zero-width space and word joiner") << "de_DE" << "7\u200B2" << "1\u2060,5" << Kilograms << Meters << 32.0 << "32,000" << obesity;
    QTest::newRow("full-width digits") << "en_US" << "\uFF17\uFF12" << "\uFF11\uFF0E\uFF15" << Kilograms << Meters << 32.0 << "32.000" << obesity;
    // 72 and 1.5 in Arabic-Indic digits, with U+066B as the decimal separator. The expected text
    // comes from QLocale, so it follows the digits and separator that Qt's locale data gives for
    // ar_EG.
    QTest::newRow("Arabic-Indic digits on an Arabic desktop") << "ar_EG" << "\u0667\u0662" << "\u0661\u066B\u0665" << Kilograms << Meters << 32.0 << QLocale(QStringLiteral("ar_EG")).toString(32.0, 'f', 3) << obesity;
    QTest::newRow("German shows 25,000 but is normal") << "de_DE" << "24,9996" << "1" << Kilograms << Meters << 24.9996 << "25,000" << normal;
}

void CalcTest::calculate()
{
    QFETCH(QString, locale);
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(WeightChoice, weightUnit);
    QFETCH(HeightChoice, heightUnit);
    QFETCH(double, bmi);
    QFETCH(QString, text);
    QFETCH(QString, verdict);

    const auto result = calc::calculate(weight, height, weightUnit, heightUnit, QLocale(locale));
    QVERIFY2(result, qPrintable(result ? QString() : result.error().message));
    // Reached only when there is a value, since a failed QVERIFY2 leaves the function. QCOMPARE
    // allows doubles a relative difference of about 1e-12, so it cannot tell 16.499999999999996
    // from 16.5; in those rows the verdict does. An expected 0.0 matches nothing but 0.
    QCOMPARE(result->bmi, bmi);
    QCOMPARE(result->text, text);
    QCOMPARE(result->verdict, verdict);
}

// There is no locale column: rejects() reads each row as English.
void CalcTest::rejects_data()
{
    QTest::addColumn<QString>("weight");
    QTest::addColumn<QString>("height");
    QTest::addColumn<WeightChoice>("weightUnit");
    QTest::addColumn<HeightChoice>("heightUnit");
    QTest::addColumn<ErrorKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Input>("input");  // where the window puts the user back

    const WeightChoice kg = Kilograms;
    const HeightChoice m = Meters;
    QTest::newRow("empty weight") << "" << "1.5" << kg << m << ErrorKind::NotANumber << "The weight must be a number." << Input::Weight;
    QTest::newRow("blank height") << "72" << "   " << kg << m << ErrorKind::NotANumber << "The height must be a number." << Input::Height;
    QTest::newRow("letters") << "abc" << "1.5" << kg << m << ErrorKind::NotANumber << "The weight must be a number." << Input::Weight;
    QTest::newRow("unit suffix") << "72kg" << "1.5" << kg << m << ErrorKind::NotANumber << "The weight must be a number." << Input::Weight;
    QTest::newRow("comma then dot") << "72" << "1,5.3" << kg << m << ErrorKind::NotANumber << "The height must be a number." << Input::Height;
    // Refused rather than guessed at, since the comma could mean 2250 or 2.25.
    QTest::newRow("English grouping not read") << "2,250" << "1.5" << kg << m << ErrorKind::NotANumber << "The weight must be a number." << Input::Weight;
    QTest::newRow("English height 1,750 is no number") << "72" << "1,750" << kg << m << ErrorKind::NotANumber << "The height must be a number." << Input::Height;
    // Full-width digits are read as digits, a superscript is not: taken as a 2, it would turn 1.5²
    // into 1.52.
    QTest::newRow("superscript two is not a digit") << "72" << "1.5\u00B2" << kg << m << ErrorKind::NotANumber << "The height must be a number." << Input::Height;
    QTest::newRow("nan") << "nan" << "1.5" << kg << m << ErrorKind::NotANumber << "The weight must be a number." << Input::Weight;
    QTest::newRow("inf") << "72" << "inf" << kg << m << ErrorKind::NotANumber << "The height must be a number." << Input::Height;
    // Has the form of a number but exceeds the largest double, and is reported as NotANumber, not
    // as OutOfRange or FloatingPoint.
    QTest::newRow("beyond a double") << "1e999" << "1.5" << kg << m << ErrorKind::NotANumber << "The weight must be a number." << Input::Weight;
    QTest::newRow("height 0 rejected") << "72" << "0" << kg << m << ErrorKind::OutOfRange << "The height must be greater than 0." << Input::Height;
    QTest::newRow("weight 0 rejected") << "0" << "1.5" << kg << m << ErrorKind::OutOfRange << "The weight must be greater than 0." << Input::Weight;
    // With both fields wrong, the weight is the one reported.
    QTest::newRow("both 0 rejected") << "0" << "0" << kg << m << ErrorKind::OutOfRange << "The weight must be greater than 0." << Input::Weight;
    QTest::newRow("negative weight rejected") << "-72" << "1.5" << kg << m << ErrorKind::OutOfRange << "The weight must be greater than 0." << Input::Weight;
    // Negative zero compares equal to 0, so it falls under the same rule as 0.
    QTest::newRow("negative zero height rejected") << "72" << "-0" << kg << m << ErrorKind::OutOfRange << "The height must be greater than 0." << Input::Height;
    QTest::newRow("no weight unit") << "72" << "1.5" << WeightChoice() << m << ErrorKind::NoSelection << "Choose a weight unit from the list." << Input::WeightUnitList;
    // The optional holds a value here, so testing it for presence alone would let this through.
    QTest::newRow("weight unit past the list") << "72" << "1.5" << WeightChoice(WeightUnit(2)) << m << ErrorKind::NoSelection << "Choose a weight unit from the list." << Input::WeightUnitList;
    QTest::newRow("no height unit") << "72" << "1.5" << kg << HeightChoice() << ErrorKind::NoSelection << "Choose a height unit from the list." << Input::HeightUnitList;
    QTest::newRow("height unit past the list") << "72" << "1.5" << Pounds << HeightChoice(HeightUnit(3)) << ErrorKind::NoSelection << "Choose a height unit from the list." << Input::HeightUnitList;
    // Both inputs are valid alone, but 1e308 / (1e-10)² = 1e328 does not fit a double. The error
    // points to the weight, though either field may be the cause.
    QTest::newRow("overflow") << "1e308" << "1e-10" << kg << m << ErrorKind::FloatingPoint << "The result is too large to calculate. Check the weight and the height." << Input::Weight;
}

void CalcTest::rejects()
{
    QFETCH(QString, weight);
    QFETCH(QString, height);
    QFETCH(WeightChoice, weightUnit);
    QFETCH(HeightChoice, heightUnit);
    QFETCH(ErrorKind, kind);
    QFETCH(QString, message);
    QFETCH(Input, input);

    const auto result = calc::calculate(weight, height, weightUnit, heightUnit, QLocale(QLocale::English));
    // Has to come first, as error() may be read only when there is no value.
    QVERIFY(!result);
    QCOMPARE(result.error().kind, kind);
    QCOMPARE(result.error().message, message);
    QCOMPARE(result.error().input, input);
}

void CalcTest::extendedRangeIntermediates()
{
    // Where long double is no wider than double, as with MSVC, the intermediate value overflows
    // and this test cannot hold.
    if (LDBL_MAX_EXP <= DBL_MAX_EXP)
        QSKIP("long double has no wider range than double here");

    // 1e308 / 0.6 / 0.6 is beyond a double, but times 1 / 2.2046 it is not.
    const auto result = calc::calculate("1e308", "0.6", Pounds, Meters, QLocale(QLocale::English));
    QVERIFY2(result, qPrintable(result ? QString() : result.error().message));
    QVERIFY(std::isfinite(result->bmi));
    // The cast comes first so that every step runs in long double: about 2.78e308 after the
    // divisions, then 1.26e308, which fits a double again.
    QCOMPARE(result->bmi, double(static_cast<long double>(1e308) / 0.6 / 0.6 * (1.0 / 2.2046)));
    QCOMPARE(result->verdict, obesity);
}

// No application object is created; the locale is handed to calculate explicitly. The .moc include
// is needed because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(CalcTest)
#include "tst_calc.moc"
