// Fuzzes the calculation: any weight and height text, any list indexes, a
// choice of locales. It holds when every input either gives an error that
// leaves the shown index alone, or a finite index whose text reads back to
// it and whose verdict is the right one.
//
// Input: byte 0 picks the locale, bytes 1 and 2 are the two list indexes
// (signed), the rest is the weight text and the height text, split at the
// first newline.

#include "calc/bmi.h"
#include "runtime/numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "invariant broken: %s (%s)\n", what, qPrintable(detail));
    std::abort();
}

// The verdict rows, written out apart from the program's own table.
QString expectedVerdict(double bmi)
{
    if (bmi < 16.5)
        return QStringLiteral("You are severly underweight.");
    if (bmi < 18.5)
        return QStringLiteral("You are underweight.");
    if (bmi < 25.0)
        return QStringLiteral("You are normal.");
    if (bmi < 30.0)
        return QStringLiteral("You are overweight.");
    return QStringLiteral("You are obesity.");
}

const QLocale &pickLocale(uint8_t byte)
{
    static const QLocale locales[] = {
        QLocale::c(),
        QLocale(QLocale::English, QLocale::UnitedStates),
        QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::Hindi, QLocale::India),
        QLocale(QLocale::Swedish, QLocale::Sweden),
    };
    return locales[byte % std::size(locales)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const QLocale &locale = pickLocale(data[0]);
    const int weightUnit = static_cast<int8_t>(data[1]);
    const int heightUnit = static_cast<int8_t>(data[2]);
    const QString texts = QString::fromUtf8(reinterpret_cast<const char *>(data + 3),
                                            static_cast<qsizetype>(size - 3));
    const qsizetype split = texts.indexOf(QLatin1Char('\n'));
    const QString weight = split < 0 ? texts : texts.left(split);
    const QString height = split < 0 ? QString() : texts.mid(split + 1);

    // A window that already shows a result.
    calc::BmiState state;
    if (!calc::calculate(state, QStringLiteral("70"), QStringLiteral("1.75"), calc::Kilograms,
                         calc::Meters, QLocale::c()))
        fail("the seed calculation failed", QString());
    const calc::BmiState before = state;

    const auto result = calc::calculate(state, weight, height, weightUnit, heightUnit, locale);
    if (!result) {
        if (result.error().message.isEmpty())
            fail("an error without a message", weight);
        if (state.bmi != before.bmi)
            fail("an error changed the index", weight);
        if (result.error().kind == runtime::ErrorKind::NoSelection && state.unitFactor != before.unitFactor)
            fail("an error left a unit factor behind", weight);
        return 0;
    }

    // An index can underflow to 0 from positive inputs; that is no fault.
    if (!std::isfinite(state.bmi) || state.bmi < 0)
        fail("an index that is not finite and at least 0", result->text);
    const auto shown = runtime::toNumber(result->text, locale);
    if (!shown)
        fail("the shown index does not read back", result->text);
    const double slack = 0.0005 + std::abs(state.bmi) * 1e-15;
    if (std::abs(*shown - state.bmi) > slack)
        fail("the shown index is off", result->text);
    if (result->verdict != expectedVerdict(state.bmi))
        fail("the wrong verdict", result->verdict);
    return 0;
}
