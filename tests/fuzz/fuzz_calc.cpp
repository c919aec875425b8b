// Fuzzes the calculation as the main window drives it: any weight and height
// text, any texts in the two unit lists, in a choice of locales.
//
// Input: byte 0 picks the locale; the rest is the weight text, the height
// text, the weight unit's text and the height unit's text, one to a line.
//
// Every input must either give an error that leaves the shown index alone,
// or a finite index shown with three decimals in the locale's digits and
// separators (written out here, apart from the program's formatting) and
// the right verdict.
// For the texts most users type (plain ASCII decimals, unit names in ASCII)
// an oracle written out here, apart from the program, says what the result
// must be to the last bit, and where there must be an error instead.

#include "calc/bmi.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

[[noreturn]] void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "invariant broken: %s (%s)\n", what, qPrintable(detail));
    std::abort();
}

// A locale, with how it groups the digits before the decimal point: the
// size of the group next to it and of those further left (0 for none).
struct Locale {
    QLocale locale;
    int firstGroup = 3;
    int laterGroups = 3;
};

const Locale &pickLocale(uint8_t byte)
{
    static const Locale locales[] = {
        {QLocale::c(), 0, 0},
        {QLocale(QLocale::English, QLocale::UnitedStates)},
        {QLocale(QLocale::German, QLocale::Germany)},
        {QLocale(QLocale::German, QLocale::Switzerland)},
        {QLocale(QLocale::French, QLocale::France)},
        {QLocale(QLocale::Turkish, QLocale::Turkey)},
        {QLocale(QLocale::Arabic, QLocale::Egypt)},
        {QLocale(QLocale::Persian, QLocale::Iran)},
        {QLocale(QLocale::Hindi, QLocale::India), 3, 2},
        {QLocale(QLocale::Swedish, QLocale::Sweden)},
    };
    return locales[byte % std::size(locales)];
}

// ---- The oracle: what the program must do, written out apart from it. ----

constexpr std::array<const char *, 2> weightNames{"kilograms", "pounds"};
constexpr std::array<const char *, 3> heightNames{"meters", "feet", "inches"};

// kg/m^2 per weight/height^2 in each pair of units, by weight then height.
const std::array<std::array<double, 3>, 2> factors{{
    {1.0, 3.28083 * 3.28083, 39.37 * 39.37},
    {1.0 / 2.2046, 4.88, 703.0},
}};

QString oracleVerdict(double bmi)
{
    struct Row {
        double below;
        const char *sentence;
    };
    static constexpr Row rows[] = {
        {16.5, "You are severly underweight."},
        {18.5, "You are underweight."},
        {25.0, "You are normal."},
        {30.0, "You are overweight."},
    };
    for (const Row &row : rows) {
        if (bmi < row.below)
            return QString::fromLatin1(row.sentence);
    }
    return QStringLiteral("You are obesity.");
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimmedAscii(const std::string &text)
{
    size_t from = 0, to = text.size();
    while (from < to && isBlank(text[from]))
        ++from;
    while (to > from && isBlank(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

bool isAscii(const std::string &text)
{
    for (unsigned char c : text) {
        if (c >= 0x80 || (c < 0x20 && c != '\t'))
            return false;
    }
    return true;
}

// What a plain decimal ("72", " -1.5 ", "1,75") reads as: a number, or
// nothing for a text that must be an error; std::nullopt inside for texts
// that are not plain, on which the oracle has no say.
struct Reading {
    bool plain = false;
    std::optional<double> value;
};

Reading readPlain(const std::string &text, const QLocale &locale)
{
    const std::string t = trimmedAscii(text);
    if (!isAscii(text))
        return {};
    size_t i = 0;
    if (i < t.size() && t[i] == '-')
        ++i;
    const size_t digits = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i;
    if (i == digits)
        return {};
    char separator = 0;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        separator = t[i++];
        const size_t fraction = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i;
        if (i == fraction)
            return {};
    }
    if (i != t.size())
        return {};

    // A dot is a decimal point everywhere; a comma where the locale says so,
    // or where its point is a dot and it groups with neither (Switzerland);
    // group separators nowhere.
    const bool commaIsDecimal = locale.decimalPoint() == QLatin1String(",")
        || (locale.decimalPoint() == QLatin1String(".") && locale.groupSeparator() != QLatin1String(",")
            && locale.groupSeparator() != QLatin1String("."));
    if (separator == ',' && !commaIsDecimal)
        return {true, std::nullopt};
    std::string dotted = t;
    if (separator == ',')
        dotted[dotted.find(',')] = '.';
    double value = 0;
    const auto [end, error] = std::from_chars(dotted.data(), dotted.data() + dotted.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large is no number; too small to be a double is left to the
        // invariants, as Qt and the standard library may round it either way.
        const size_t lead = t.find_first_not_of("-0");
        if (lead != std::string::npos && t[lead] != '.' && t[lead] != ',')
            return {true, std::nullopt};
        return {};
    }
    if (error != std::errc() || end != dotted.data() + dotted.size())
        fail("the oracle could not read its own plain text", QString::fromStdString(t));
    return {true, value};
}

// The unit code of an ASCII text, or std::nullopt for a text the oracle
// does not judge.
template <size_t N>
std::optional<int> oracleUnit(const std::string &text, const std::array<const char *, N> &names)
{
    if (!isAscii(text))
        return std::nullopt;
    std::string t = trimmedAscii(text);
    for (char &c : t)
        c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    for (size_t i = 0; i < N; ++i) {
        if (t == names[i])
            return int(i);
    }
    return -1;
}

// The index as it must be shown: with three decimals, correctly rounded
// from the double and a tie (an index in sixteenths, such as 20.0625) away
// from zero, in the locale's own digits and separators.
QString shownText(double bmi, const Locale &where)
{
    const double sixteenths = bmi * 16;
    const bool tie = std::floor(sixteenths) == sixteenths && std::fmod(sixteenths, 2.0) == 1.0;
    char buffer[400];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, bmi, std::chars_format::fixed, tie ? 4 : 3);
    if (written.ec != std::errc())
        fail("the oracle could not write the index", QString::number(bmi));
    std::string digits(buffer, written.ptr);
    if (tie) {
        // Exact in four decimals, ending in 25 or 75 ("20.0625"): away from
        // zero is one more in the third ("20.063"), with nothing to carry.
        digits.pop_back();
        ++digits.back();
    }

    const QLocale &locale = where.locale;
    const char32_t zero = locale.zeroDigit().toUcs4().value(0);
    const size_t point = digits.find('.');
    QString shown;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i == point) {
            shown += locale.decimalPoint();
            continue;
        }
        shown.append(QStringView(QChar::fromUcs4(zero + char32_t(digits[i] - '0'))));
        // A separator after each group of the integer part.
        const size_t before = i < point ? point - i - 1 : 0;  // digits still to come before the point
        const auto first = size_t(where.firstGroup), later = size_t(where.laterGroups);
        if (first && before >= first && (before - first) % later == 0)
            shown += locale.groupSeparator();
    }
    return shown;
}

struct Expectation {
    std::optional<calc::Input> error;  // the input an error must name
    double bmi = 0;
};

// What the oracle expects, or std::nullopt where an input is outside it.
std::optional<Expectation> expect(const Reading &weight, const Reading &height,
                                  std::optional<int> weightUnit, std::optional<int> heightUnit)
{
    using calc::Input;
    if (!weight.plain || !height.plain || !weightUnit || !heightUnit)
        return std::nullopt;
    if (!weight.value)
        return Expectation{Input::Weight};
    if (!height.value)
        return Expectation{Input::Height};
    if (!(*weight.value > 0))
        return Expectation{Input::Weight};
    if (!(*height.value > 0))
        return Expectation{Input::Height};
    if (*weightUnit < 0)
        return Expectation{Input::WeightUnitList};
    if (*heightUnit < 0)
        return Expectation{Input::HeightUnitList};
    const long double index = static_cast<long double>(*weight.value) / *height.value / *height.value
                              * factors[size_t(*weightUnit)][size_t(*heightUnit)];
    const auto bmi = static_cast<double>(index);
    if (!std::isfinite(bmi))
        return Expectation{Input::Weight};
    return Expectation{std::nullopt, bmi};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const Locale &where = pickLocale(data[0]);
    const QLocale &locale = where.locale;
    std::array<std::string, 4> raw;
    size_t field = 0;
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n' && field + 1 < raw.size())
            ++field;
        else
            raw[field] += char(data[i]);
    }
    std::array<QString, 4> texts;
    for (size_t i = 0; i < raw.size(); ++i)
        texts[i] = QString::fromUtf8(raw[i].data(), qsizetype(raw[i].size()));

    // The window matches the lists' texts with the same function.
    const auto weightUnit = calc::weightUnitNamed(texts[2]);
    const auto heightUnit = calc::heightUnitNamed(texts[3]);
    const auto index = [](auto unit) { return unit ? int(*unit) : -1; };
    const auto oracleWeightUnit = oracleUnit(raw[2], weightNames);
    const auto oracleHeightUnit = oracleUnit(raw[3], heightNames);
    if (oracleWeightUnit && *oracleWeightUnit != index(weightUnit))
        fail("the weight unit's text matched the wrong entry", texts[2]);
    if (oracleHeightUnit && *oracleHeightUnit != index(heightUnit))
        fail("the height unit's text matched the wrong entry", texts[3]);

    const auto result = calc::calculate(texts[0], texts[1], weightUnit, heightUnit, locale);
    const auto expected = expect(readPlain(raw[0], locale), readPlain(raw[1], locale),
                                 oracleWeightUnit, oracleHeightUnit);
    if (!result) {
        if (result.error().message.isEmpty())
            fail("an error without a message", texts[0]);
        if (expected && !expected->error)
            fail("an error where the oracle has an index", result.error().message);
        if (expected && result.error().input != *expected->error)
            fail("an error about the wrong input", result.error().message);
        return 0;
    }

    if (expected && expected->error)
        fail("an index where the oracle has an error", result->text);
    if (expected && result->bmi != expected->bmi)
        fail("an index that is not the oracle's", result->text);
    // An index can underflow to 0 from positive inputs; that is no fault.
    if (!std::isfinite(result->bmi) || result->bmi < 0)
        fail("an index that is not finite and at least 0", result->text);
    const QString shown = shownText(result->bmi, where);
    if (result->text != shown)
        fail("the index is not shown as it must be", result->text + QStringLiteral(", not ") + shown);
    if (result->verdict != oracleVerdict(result->bmi))
        fail("the wrong verdict", result->verdict);
    return 0;
}
