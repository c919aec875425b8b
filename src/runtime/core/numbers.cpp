#include "runtime/core/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {

namespace {

// The first full-width ASCII form and the offset to its ASCII character:
// U+FF01 to U+FF5E stand for "!" to "~", as Unicode's compatibility
// decomposition has it. Only this block is mapped: the rest of that
// decomposition would turn "72²" into "722".
constexpr char32_t fullWidthFirst = 0xFF01;
constexpr char32_t fullWidthLast = 0xFF5E;
constexpr char32_t fullWidthOffset = 0xFF01 - 0x21;

bool needsCleaning(char32_t c)
{
    return c >= 0x80
           && ((c >= fullWidthFirst && c <= fullWidthLast) || QChar::category(c) == QChar::Other_Format);
}

// The locale as it reads a typed number: without digit grouping.
QLocale withoutGrouping(const QLocale &locale)
{
    QLocale strict = locale;
    strict.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return strict;
}

// withoutGrouping() of the last locale asked for, which is nearly always the
// desktop's: making one allocates, some 6% of the instructions of reading a
// short number. One for each thread, as the calculation may be called from
// any, and a QLocale must not be assigned while another thread reads it.
const QLocale &withoutGroupingKept(const QLocale &locale)
{
    thread_local QLocale from = QLocale::c();
    thread_local QLocale strict = withoutGrouping(from);
    if (!(locale == from)) {
        from = locale;
        strict = withoutGrouping(locale);
    }
    return strict;
}

// The locale's zero where it writes digits of its own (Arabic-Indic in
// Egypt); nothing where it writes ASCII ones.
char32_t ownZeroDigit(const QLocale &locale)
{
    const QList<uint> zero = locale.zeroDigit().toUcs4();
    return zero.size() == 1 && zero.first() != U'0' ? zero.first() : 0;
}

// The text with the locale's own digits, where it has others than ASCII's,
// as ASCII digits and its decimal separator as a dot; empty where that
// changes nothing. Users type a mix of both kinds of digits ("١.٧٥" on an
// Egyptian desktop), and each of the readers takes one kind only. Arabic is
// typed in Arabic-Indic digits also where the locale writes ASCII ones
// (Morocco's, or Windows' by default).
QString asciiDigits(const QString &text, const QLocale &locale)
{
    constexpr char32_t arabicZero = 0x0660;
    constexpr char32_t arabicSeparator = 0x066B;
    const bool arabic = locale.language() == QLocale::Arabic;
    const char32_t own = ownZeroDigit(locale);
    const char32_t first = own != 0 ? own : arabic ? arabicZero : 0;
    if (first == 0)
        return {};
    const QString point = locale.decimalPoint();
    const auto isPoint = [&](char32_t c) {
        return c != U'.' && ((point.size() == 1 && c == point.front().unicode()) || (arabic && c == arabicSeparator));
    };
    QString ascii;
    ascii.reserve(text.size());
    bool changed = false;
    for (const char32_t c : text.toUcs4()) {
        if ((c >= first && c <= first + 9) || (arabic && c >= arabicZero && c <= arabicZero + 9)) {
            ascii.append(QChar(char16_t(U'0' + (c >= first && c <= first + 9 ? c - first : c - arabicZero))));
            changed = true;
        } else if (isPoint(c)) {
            ascii.append(u'.');
            changed = true;
        } else {
            ascii.append(QStringView(QChar::fromUcs4(c)));
        }
    }
    return changed ? ascii : QString();
}

// Whether a comma is the decimal separator that people write where the
// locale's is a point: where it groups digits with neither a comma nor a
// point (the Swiss, who write "1,75" outside money amounts and group with
// "’"), a comma can mean nothing else.
bool commaIsDecimal(const QLocale &locale)
{
    const QString group = locale.groupSeparator();
    return locale.decimalPoint() == QLatin1String(".") && group != QLatin1String(",")
           && group != QLatin1String(".");
}

} // namespace

QString typedText(const QString &text)
{
    const QStringView view(text);
    if (std::none_of(view.begin(), view.end(), [](QChar c) { return needsCleaning(c.unicode()) || c.isSurrogate(); }))
        return text.trimmed();

    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (c >= fullWidthFirst && c <= fullWidthLast)
            plain.append(QChar(char16_t(c - fullWidthOffset)));
        else if (!needsCleaning(c))
            plain.append(QStringView(QChar::fromUcs4(c)));
    }
    return plain.trimmed();
}

std::optional<double> toNumber(const QString &text, const QLocale &locale)
{
    // The fallback takes "1.5" on a German desktop.
    static const QLocale dotDecimal = withoutGrouping(QLocale::c());

    const QString plain = typedText(text);
    bool ok = false;
    double value = withoutGroupingKept(locale).toDouble(plain, &ok);
    if (!ok)
        value = dotDecimal.toDouble(plain, &ok);
    if (!ok && commaIsDecimal(locale) && !plain.contains(u'.'))
        value = dotDecimal.toDouble(QString(plain).replace(u',', u'.'), &ok);
    if (!ok) {
        const QString ascii = asciiDigits(plain, locale);
        if (!ascii.isEmpty())
            value = dotDecimal.toDouble(ascii, &ok);
    }
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString toFixed3(double value, const QLocale &locale)
{
    return locale.toString(value, 'f', 3);
}

QString inLocaleDigits(const QString &text, const QLocale &locale)
{
    const char32_t zero = ownZeroDigit(locale);
    if (zero == 0)
        return text;
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const QString point = locale.decimalPoint();
    QString written;
    written.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'.' && i > 0 && i + 1 < text.size() && isDigit(text.at(i - 1)) && isDigit(text.at(i + 1))) {
            written.append(point);
        } else if (isDigit(c)) {
            const char32_t digit = zero + (c.unicode() - u'0');
            written.append(QString::fromUcs4(&digit, 1));
        } else {
            written.append(c);
        }
    }
    return written;
}

std::optional<double> checkedDouble(long double value)
{
    // A value half a unit in the last place past the largest double, or
    // further, has no double to round to, and converting it would be
    // undefined; so would a NaN. Where long double is double, the bound is
    // infinity and every finite value passes.
    using limits = std::numeric_limits<double>;
    static_assert(limits::is_iec559, "the rounding bound assumes IEEE doubles");
    static const long double bound = static_cast<long double>(limits::max())
                                     + std::ldexp(1.0L, limits::max_exponent - limits::digits - 1);
    if (!(std::fabs(value) < bound))
        return std::nullopt;
    return static_cast<double>(value);
}

} // namespace runtime
