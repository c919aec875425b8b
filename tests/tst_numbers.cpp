// Numbers as the calculation reads and writes them, without a window: what
// a typed or pasted text reads as in a choice of locales, what is left of a
// text once pasting's invisible characters are gone, and the index's three
// decimals. Reading from many threads at once is numbers_threads's.

#include "runtime/core/numbers.h"

#include <QTest>

#include <cfloat>
#include <cmath>

namespace {
// In the value column: no number (which toNumber() never gives as a NaN).
const double none = std::nan("");
}

// Runs tables of texts and values through the number functions and compares each result with the
// row's expected cell. Qt Test calls the slot ending in _data first to fill a table, then the slot
// of the same name once for each row, where QFETCH takes the cells by column name. Rows share no
// state but the constant none, so they can run alone or in any order. Locales travel as names and
// become a QLocale in the test body, which keeps the results independent of the machine's own
// settings.
class NumbersTest : public QObject
{
    Q_OBJECT

private slots:
    void toNumber_data();
    void toNumber();
    void typedText_data();
    void typedText();
    void toFixed3_data();
    void toFixed3();
    void inLocaleDigits_data();
    void inLocaleDigits();
    void checkedDouble_data();
    void checkedDouble();
};

// Cells must follow the order and types of the columns: a string literal may fill a QString
// column, but a value has to be a double, so 72.0 and not 72.
void NumbersTest::toNumber_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");  // or none

    // What the window passes on as typed; the calculation says what is too
    // small or too large (0, -1.5) for a weight or a height.
    QTest::newRow("whole number") << "C" << "72" << 72.0;
    QTest::newRow("decimal point") << "C" << "1.5" << 1.5;
    QTest::newRow("blanks around") << "C" << " \t72 " << 72.0;
    QTest::newRow("no-break and ideographic spaces around") << "C" << "\u00A072\u3000" << 72.0;
    QTest::newRow("exponent") << "C" << "7.2E1" << 72.0;
    QTest::newRow("plus sign") << "C" << "+72" << 72.0;
    QTest::newRow("negative") << "C" << "-1.5" << -1.5;
    // Passes for either sign of zero, since -0.0 == 0.0 holds.
    QTest::newRow("minus zero") << "C" << "-0" << 0.0;
    QTest::newRow("nothing before the point") << "C" << ".5" << 0.5;
    QTest::newRow("nothing after the point") << "C" << "1." << 1.0;
    // A subnormal value, which must be read as it is and not taken for an underflow.
    QTest::newRow("smallest double") << "C" << "4.9406564584124654e-324" << 4.9406564584124654e-324;
    QTest::newRow("largest double") << "C" << "1.7976931348623157e308" << DBL_MAX;
    // Length alone is no reason to refuse: 401 characters, and still exactly 1.
    QTest::newRow("400 digits after the point") << "C" << QStringLiteral("1.") + QString(399, QLatin1Char('0')) << 1.0;

    QTest::newRow("empty") << "C" << "" << none;
    QTest::newRow("blanks only") << "C" << "   " << none;
    QTest::newRow("letters") << "C" << "seventy" << none;
    QTest::newRow("unit suffix") << "C" << "72 kg" << none;
    QTest::newRow("minus sign only") << "C" << "-" << none;
    QTest::newRow("point only") << "C" << "." << none;
    QTest::newRow("two decimal points") << "C" << "1.5.2" << none;
    QTest::newRow("comma then point") << "en_US" << "1,5.3" << none;
    QTest::newRow("hexadecimal") << "C" << "0x48" << none;
    // The literal is split because \02 would be one octal escape, and the length 3 is given
    // because fromUtf8() would otherwise stop at the NUL.
    QTest::newRow("embedded NUL") << "C" << QString::fromUtf8("7\0" "2", 3) << none;
    QTest::newRow("nan") << "C" << "nan" << none;
    QTest::newRow("inf") << "C" << "inf" << none;
    QTest::newRow("minus inf") << "C" << "-inf" << none;
    QTest::newRow("1e999, beyond a double") << "C" << "1e999" << none;
    // Too small is refused rather than rounded to 0, so a zero result comes from a text that says
    // zero.
    QTest::newRow("1e-999, below the smallest double") << "C" << "1e-999" << none;
    // A 1 and 399 zeros is 1e399, past the largest double of about 1.8e308.
    QTest::newRow("400 digits") << "C" << QStringLiteral("1") + QString(399, QLatin1Char('0')) << none;
    QTest::newRow("100,000 digits") << "C" << QString(100000, QLatin1Char('7')) << none;
    // Folding to Unicode's compatibility forms would make this 1.52, and the bold digits of the
    // next row 72.
    QTest::newRow("superscript two") << "C" << "1.5\u00B2" << none;
    QTest::newRow("mathematical bold digits") << "C" << "\U0001D7D5\U0001D7D0" << none;
    QTest::newRow("Arabic-Indic digits on a C desktop") << "C" << "\u0667\u0662" << none;

    // The desktop's decimal separator or a dot, and digit grouping in none.
    QTest::newRow("C grouping") << "C" << "7,2" << none;
    // Could mean 1750 or 1.75, so it is refused instead of guessed.
    QTest::newRow("English grouping") << "en_US" << "1,750" << none;
    QTest::newRow("German comma") << "de_DE" << "1,5" << 1.5;
    QTest::newRow("German falls back to a dot") << "de_DE" << "1.5" << 1.5;
    // The dot is a decimal point here too, never grouping: 1.5, not 1500.
    QTest::newRow("German 1.500 is one and a half") << "de_DE" << "1.500" << 1.5;
    QTest::newRow("German grouping and comma") << "de_DE" << "1.500,5" << none;
    QTest::newRow("German exponent") << "de_DE" << "1,5e1" << 15.0;
    QTest::newRow("French comma") << "fr_FR" << "1,5" << 1.5;
    QTest::newRow("French grouping") << "fr_FR" << "1\u202F500" << none;
    QTest::newRow("Swiss point") << "de_CH" << "1.5" << 1.5;
    QTest::newRow("Swiss grouping") << "de_CH" << "1\u2019500" << none;
    // Where the locale's separator is a point and it groups with neither a
    // point nor a comma, a comma is the other decimal separator people write.
    QTest::newRow("Swiss comma") << "de_CH" << "1,75" << 1.75;
    QTest::newRow("Liechtenstein comma") << "de_LI" << "1,75" << 1.75;
    QTest::newRow("Swiss 1,750 is one and three quarters") << "de_CH" << "1,750" << 1.75;
    QTest::newRow("Swiss grouping and comma") << "de_CH" << "1\u2019500,5" << none;
    QTest::newRow("Swiss comma and point") << "de_CH" << "1,5.3" << none;
    QTest::newRow("Swiss two commas") << "de_CH" << "1,500,5" << none;
    QTest::newRow("Swedish grouping") << "sv_SE" << "1\u00A0500" << none;
    QTest::newRow("Indian grouping") << "hi_IN" << "1,00,000" << none;
    QTest::newRow("Turkish comma") << "tr_TR" << "1,5" << 1.5;
    // U+0661 is 1, U+066B the Arabic decimal separator and U+0665 is 5.
    QTest::newRow("Arabic-Indic digits on an Arabic desktop") << "ar_EG" << "\u0661\u066B\u0665" << 1.5;
    QTest::newRow("ASCII on an Arabic desktop") << "ar_EG" << "1.5" << 1.5;
    QTest::newRow("Persian digits on a Persian desktop") << "fa_IR" << "\u06F7\u06F2" << 72.0;
    // Any mix of the locale's digits and ASCII's, with either separator.
    QTest::newRow("Arabic-Indic digits and a dot") << "ar_EG" << "\u0661.\u0667\u0665" << 1.75;
    QTest::newRow("ASCII digits and the Arabic separator") << "ar_EG" << "1\u066B75" << 1.75;
    QTest::newRow("both digits mixed") << "ar_EG" << "\u06617\u066B7\u0665" << 17.75;
    QTest::newRow("Persian digits and a dot") << "fa_IR" << "\u06F1.\u06F5" << 1.5;
    QTest::newRow("Arabic-Indic digits and two dots") << "ar_EG" << "\u0661.\u0667.\u0665" << none;
    QTest::newRow("Arabic-Indic digits and a comma") << "ar_EG" << "\u0661,\u0665" << none;
    QTest::newRow("Arabic-Indic digits, Arabic grouping") << "ar_EG" << "\u0661\u066C\u0665\u0660\u0660" << none;
    // Persian digits (from U+06F0) and Arabic-Indic ones (from U+0660) are separate characters,
    // even where they look alike, and one locale's are not taken for the other's.
    QTest::newRow("Persian digits on an Arabic desktop") << "ar_EG" << "\u06F7\u06F2" << none;
    QTest::newRow("Hebrew desktop, ASCII digits") << "he_IL" << "1.75" << 1.75;
    // The locale's own digits are ASCII, yet Arabic-Indic ones are read, unlike on the C desktop
    // above.
    QTest::newRow("Arabic-Indic digits where Arabic is written in ASCII ones") << "ar_MA" << "\u0661\u066B\u0667\u0665" << 1.75;
    QTest::newRow("Arabic-Indic digits and a dot where Arabic is written in ASCII ones") << "ar_MA" << "\u0661.\u0667\u0665" << 1.75;

    // What pasting and input methods bring along.
    QTest::newRow("direction marks") << "C" << "\u200E72\u200F" << 72.0;
    QTest::newRow("byte order mark") << "C" << "\uFEFF1.5" << 1.5;
    QTest::newRow("zero-width space inside") << "C" << "7\u200B2" << 72.0;
    QTest::newRow("soft hyphen inside") << "C" << "7\u00AD2" << 72.0;
    QTest::newRow("word joiner before a German comma") << "de_DE" << "1\u2060,5" << 1.5;
    // U+E0001 takes two UTF-16 units, so finding it needs whole code points, not single QChars.
    QTest::newRow("format character beyond the first plane") << "C" << "72\U000E0001" << 72.0;
    // Half a pair is not a format character: it stays in the text and spoils the number.
    QTest::newRow("lone surrogate") << "C" << QStringLiteral("72") + QChar(0xD800) << none;
    QTest::newRow("full-width digits and point") << "en_US" << "\uFF11\uFF0E\uFF15" << 1.5;
    QTest::newRow("full-width minus") << "en_US" << "\uFF0D\uFF17\uFF12" << -72.0;
}

void NumbersTest::toNumber()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);

    const auto read = runtime::toNumber(text, QLocale(locale));
    if (std::isnan(value)) {
        // An expected NaN equals nothing, itself included, so these rows check for an empty result
        // instead. value_or() lets the message be formatted when there is none, and 17 significant
        // digits tell any two doubles apart.
        QVERIFY2(!read, qPrintable(QString::number(read.value_or(0), 'g', 17)));
    } else {
        // Leaves the test on failure, so that the next check never dereferences an empty result.
        QVERIFY(read);
        // Exactly, not within QCOMPARE's tolerance for doubles.
        QVERIFY2(*read == value, qPrintable(QString::number(*read, 'g', 17)));
    }
}

// Only cleaning is checked here: letters, stray surrogates and other digits stay, and it is left
// to toNumber() to refuse them.
void NumbersTest::typedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");

    QTest::newRow("plain") << "72" << "72";
    QTest::newRow("blanks around") << "  72 \t" << "72";
    QTest::newRow("ideographic spaces around") << "\u300072\u3000" << "72";
    // Trimming only before the marks are removed would leave the blanks, as the marks stand
    // outside them.
    QTest::newRow("direction marks with blanks inside them") << "\u200E 72 \u200F" << "72";
    QTest::newRow("zero-width space inside") << "7\u200B2" << "72";
    QTest::newRow("byte order mark") << "\uFEFF1.5" << "1.5";
    QTest::newRow("soft hyphen") << "7\u00AD2" << "72";
    // Full-width forms lie 0xFEE0 above their ASCII characters: U+FF17 less 0xFEE0 is 0x37, a 7.
    QTest::newRow("full-width digits, point and letters") << "\uFF17\uFF12\uFF0E\uFF15\uFF4B\uFF47" << "72.5kg";
    QTest::newRow("the full-width block's ends") << "\uFF01\uFF5E" << "!~";
    // The same shift would turn U+FF00 into a space and U+FF5F into the control character 0x7F.
    QTest::newRow("just outside the full-width block") << "\uFF00\uFF5F" << "\uFF00\uFF5F";
    QTest::newRow("format character beyond the first plane") << "72\U000E0001" << "72";
    QTest::newRow("digits beyond the first plane kept") << "\U0001D7D5\U0001D7D0" << "\U0001D7D5\U0001D7D0";
    QTest::newRow("lone high surrogate kept") << QStringLiteral("72") + QChar(0xD800) << QStringLiteral("72") + QChar(0xD800);
    QTest::newRow("lone low surrogate kept") << QChar(0xDC00) + QStringLiteral("72") << QChar(0xDC00) + QStringLiteral("72");
    QTest::newRow("superscript two kept") << "1.5\u00B2" << "1.5\u00B2";
    QTest::newRow("Arabic-Indic digits kept") << "\u0667\u0662" << "\u0667\u0662";
    QTest::newRow("embedded NUL kept") << QString::fromUtf8("7\0" "2", 3) << QString::fromUtf8("7\0" "2", 3);
}

void NumbersTest::typedText()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QCOMPARE(runtime::typedText(text), typed);
}

void NumbersTest::toFixed3_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("padded") << "C" << 32.0 << "32.000";
    QTest::newRow("rounded") << "C" << 1.23456 << "1.235";
    // 2.3455 is a little under it as a double: a rounding of the decimal
    // text, or of 2.3455 * 1000, would give 2.346.
    QTest::newRow("from the double itself") << "C" << 2.3455 << "2.345";
    // 20.0625 is 321/16, exact in binary and so a true tie; rounding half to even would give
    // 20.062.
    QTest::newRow("a tie away from zero") << "C" << 20.0625 << "20.063";
    QTest::newRow("tiny") << "C" << 1e-300 << "0.000";
    // 1e20 is exact as a double, so every digit written is a real one, with no exponent.
    QTest::newRow("every digit of a large one") << "C" << 1e20 << "100000000000000000000.000";
    QTest::newRow("English grouping") << "en_US" << 1234567.5 << "1,234,567.500";
    QTest::newRow("German separators") << "de_DE" << 1234.5 << "1.234,500";
    // The last three digits form one group, those before them groups of two.
    QTest::newRow("Indian grouping") << "hi_IN" << 1234567.5 << "12,34,567.500";
    QTest::newRow("Arabic-Indic digits") << "ar_EG" << 1234.5 << "\u0661\u066C\u0662\u0663\u0664\u066B\u0665\u0660\u0660";
}

void NumbersTest::inLocaleDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("ASCII digits kept") << "en_US" << "© 2026 x" << "© 2026 x";
    QTest::newRow("Hebrew writes ASCII digits") << "he_IL" << "© 2026" << "© 2026";
    QTest::newRow("Morocco's Arabic writes ASCII digits") << "ar_MA" << "© 2026" << "© 2026";
    // The digits are replaced inside running text, not formatted as a number, which would put a
    // grouping separator into the year.
    QTest::newRow("Egypt's Arabic-Indic, nothing grouped") << "ar_EG" << "© 2026 مطوّرو Tolvenar" << "© ٢٠٢٦ مطوّرو Tolvenar";
    QTest::newRow("Persian digits, every one") << "fa_IR" << "0123456789" << "۰۱۲۳۴۵۶۷۸۹";
    // A version: the locale's decimal separator between its digits (a full
    // stop beside the Arabic-Indic zero reads as two).
    QTest::newRow("Egypt's version") << "ar_EG" << "الإصدار 1.0" << "الإصدار ١٫٠";
    QTest::newRow("Saudi Arabia's version") << "ar_SA" << "1.0" << "١٫٠";
    // Neither dot stands between two digits: one is followed by a blank, the other by a letter.
    QTest::newRow("a full stop after a number kept") << "ar_EG" << "2026. 1.x" << "٢٠٢٦. ١.x";
    QTest::newRow("Morocco's version in ASCII digits") << "ar_MA" << "1.0" << "1.0";
    // Chakma's digits are past the first plane: two UTF-16 units each.
    QTest::newRow("Chakma digits") << "ccp" << "1.0" << "\U00011137.\U00011136";
}

void NumbersTest::inLocaleDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(runtime::inLocaleDigits(text, QLocale(locale)), written);
}

void NumbersTest::toFixed3()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, text);
    // Compared as text, so digits, grouping and separators must all match.
    QCOMPARE(runtime::toFixed3(value, QLocale(locale)), text);
}

void NumbersTest::checkedDouble_data()
{
    QTest::addColumn<long double>("value");
    QTest::addColumn<double>("rounded");  // or none

    // The L suffix matters: the column holds long double, and a plain 32.0 would be a cell of
    // another type.
    QTest::newRow("an index") << 32.0L << 32.0;
    QTest::newRow("largest double") << static_cast<long double>(DBL_MAX) << DBL_MAX;
    QTest::newRow("smallest double") << static_cast<long double>(4.9406564584124654e-324) << 4.9406564584124654e-324;
    QTest::newRow("infinity") << static_cast<long double>(INFINITY) << none;
    QTest::newRow("NaN") << static_cast<long double>(NAN) << none;
#if LDBL_MAX_EXP > DBL_MAX_EXP
    // Only where long double reaches past double (x86's 80 bits).
    QTest::newRow("a quarter unit past the largest rounds to it") << 0x1.fffffffffffff4p+1023L << DBL_MAX;
    // An exact tie between DBL_MAX and 2^1024; rounding to even goes up, which a double can't
    // hold.
    QTest::newRow("half a unit past the largest") << 0x1.fffffffffffff8p+1023L << none;
    QTest::newRow("far beyond, negative") << -1e400L << none;
    // Underflow gives 0 here, whereas toNumber() refuses a text such as 1e-999.
    QTest::newRow("below the smallest rounds to 0") << 1e-400L << 0.0;
#endif
}

void NumbersTest::checkedDouble()
{
    QFETCH(long double, value);
    QFETCH(double, rounded);
    const auto result = runtime::checkedDouble(value);
    if (std::isnan(rounded)) {
        QVERIFY(!result);
    } else {
        // Must come before the dereference below, for which an empty result would be undefined
        // behaviour.
        QVERIFY(result);
        QCOMPARE(*result, rounded);
    }
}

// Creates no application object, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
