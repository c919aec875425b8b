#include "runtime/numbers.h"

#include <cmath>

namespace runtime {

std::optional<double> toNumber(const QString &text, const QLocale &locale)
{
    // The fallback takes "1.5" on a German desktop. It takes no group
    // separators, so a text the locale rejects, such as "1,5.3" on an
    // English one, does not sneak through it.
    static const QLocale dotDecimal = [] {
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        return c;
    }();

    const QStringView trimmed = QStringView(text).trimmed();
    bool ok = false;
    double value = locale.toDouble(trimmed, &ok);
    if (!ok)
        value = dotDecimal.toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString toFixed3(double value, const QLocale &locale)
{
    return locale.toString(value, 'f', 3);
}

double power(double base, double exponent)
{
    return std::pow(base, exponent);
}

Expected<double> checkedDouble(long double value)
{
    const auto rounded = static_cast<double>(value);
    if (!std::isfinite(rounded)) {
        return RuntimeError{ErrorKind::FloatingPoint,
                            QStringLiteral("The result is too large to calculate. "
                                           "Check the weight and the height.")};
    }
    return rounded;
}

} // namespace runtime
