// The program in each language it speaks: started with the desktop's
// language it shows that language's texts (English where it has none, with
// the design's texts exactly), every translated text fits its control, and
// unit names typed in the shown language or in English pick their entry.

#include "windowtesting.h"

#include "calc/bmi.h"
#include "runtime/core/numbers.h"
#include "runtime/widgets/platform.h"
#include "ui/commandline.h"

#include <QGlyphRun>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextLayout>

using namespace windowtesting;

namespace {

// What a row names, in this order.
const QStringList shownTexts{
    "Label1", "Label2", "Label3", "Label4", "Command1", "Command2", "Combo1 entries", "Combo2 entries",
    "Combo1 name", "Combo2 name", "result", "verdict", "error", "error button", "About title",
    "About version", "About notice", "About button", "About link description", "help", "refusal",
    "refusal of a value", "direction", "context menu"};

// Set in a row's own process, which shows:<row> runs in.
constexpr const char *rowVariable = "TOLVENAR_LANGUAGE_ROW";

// The weight and height that every row calculates, and the index they give.
const QString weight = QStringLiteral("100");
const QString height = QStringLiteral("1.8");

// Indexes with each verdict, lowest first.
constexpr double verdictIndexes[] = {10, 17, 20, 27, 35};

QStringList entries(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// The texts a control shows in the current language: for the verdict, every
// verdict; for a list, every entry.
QStringList textsOf(QWidget *control)
{
    if (auto *list = qobject_cast<QComboBox *>(control))
        return entries(list);
    if (control->objectName() == QLatin1String("Label4")) {
        QStringList verdicts{qobject_cast<QLabel *>(control)->text()};
        for (const double index : verdictIndexes)
            verdicts << calc::verdict(index);
        return verdicts;
    }
    if (auto *button = qobject_cast<QPushButton *>(control))
        return {button->text()};
    return {qobject_cast<QLabel *>(control)->text()};
}

// How wide a text is in the control, measured with its own font and, for a
// button, with the margins its style draws around the text; and how wide
// the control has room for.
std::pair<int, int> widthAndRoom(QWidget *control, const QString &text)
{
    const QFontMetrics metrics(control->font());
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = text;
        const QSize contents = metrics.size(Qt::TextShowMnemonic, text);
        const QSize needed = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, button);
        // The style's minimum width is no text's.
        return {std::min(needed.width(), contents.width() + 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)),
                button->width()};
    }
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        // A line edit keeps 2 pixels each side of its text, and the cursor's.
        QLineEdit *edit = list->lineEdit();
        return {QFontMetrics(edit->font()).horizontalAdvance(text) + 2 * 2 + 1, edit->width()};
    }
    auto *label = qobject_cast<QLabel *>(control);
    return {metrics.horizontalAdvance(text), label->contentsRect().width()};
}

// How a text comes out in a font: the characters that no face it reaches
// has (with font merging, the system's faces for the script too), and the
// height of its line in the faces that draw it.
struct Drawn {
    int missing = 0;
    qreal height = 0;
};

Drawn drawn(const QFont &font, const QString &text)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    Drawn result{0, line.height()};
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        result.missing += int(std::count(glyphs.cbegin(), glyphs.cend(), 0u));
    }
    return result;
}

// The first and last columns of a control, inside its frame, where its text
// is drawn: the columns with a pixel much darker than the background.
std::pair<int, int> inkColumns(QWidget *control)
{
    const QImage image = control->grab().toImage();
    const int background = qGray(image.pixel(image.width() / 2, qobject_cast<QLineEdit *>(control) ? 3 : 0));
    int first = image.width(), last = -1;
    // Inside a box's frame; a caption has none, and its ink may touch its edges.
    const int inset = qobject_cast<QLineEdit *>(control) ? 4 : 0;
    for (int y = inset; y < image.height() - inset; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            if (background - qGray(image.pixel(x, y)) > 96) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

// Whether a control's text, as drawn, lies nearer its right edge than its
// left one.
bool drawnFromTheRight(QWidget *control)
{
    const auto [left, right] = inkColumns(control);
    const bool fromTheRight = right >= 0 && control->width() - 1 - right < left;
    if (!fromTheRight)
        qWarning("%s drawn from %d to %d px of %d", qPrintable(control->objectName()), left, right, control->width());
    return fromTheRight;
}

// Each named control that a window shows, by its name (and index, for a
// control array), with its place.
QMap<QString, QRect> places(QWidget *top)
{
    QMap<QString, QRect> found;
    for (QWidget *control : top->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (control->objectName().isEmpty() || control->isHidden())
            continue;
        const QVariant index = control->property("index");
        found.insert(control->objectName() + (index.isValid() ? QStringLiteral("(%1)").arg(index.toInt()) : QString()),
                     control->geometry());
    }
    return found;
}

// The named controls that Tab walks through, in its order, from the one
// with the focus.
QStringList tabOrder(QWidget *top)
{
    QStringList names;
    QWidget *start = top->focusWidget();
    if (!start)
        return names;
    QWidget *w = start;
    do {
        QWidget *named = w;
        while (named && named->objectName().isEmpty() && named != top)
            named = named->parentWidget();
        if (named && named != top && (w->focusPolicy() & Qt::TabFocus) && w->isVisible()
            && !names.contains(named->objectName()))
            names << named->objectName();
        w = w->nextInFocusChain();
    } while (w && w != start);
    return names;
}

} // namespace

class TranslationsTest : public QObject, public MainWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void shows_data();
    void shows();
    void fits_data();
    void fits();
    void errorBoxWhole_data();
    void errorBoxWhole();
    void typedUnits_data();
    void typedUnits();
    void mirrored_data();
    void mirrored();

private:
    QMap<QString, QString> seen();
};

void TranslationsTest::initTestCase() { prepare(); }

void TranslationsTest::cleanup()
{
    finish();
    ui::installTranslations(runtime::platform::uiLanguages());
}

void TranslationsTest::shows_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");

    const QStringList english{
        "Weight", "Height", "Body Mass Index(BMI)", "You are normal.", "Calculate", "About",
        "Kilograms|Pounds", "Meters|Feet|Inches", "Weight unit", "Height unit", "30.864", "You are obesity.",
        "The weight must be a number.", "OK", "About Tolvenar", "Version 1.0",
        QString::fromUtf8("Copyright © 2026 Tolvenar developers"), "O K", "Opens http://www.tolvenar.example/ in the browser",
        "Usage: tolvenar [--help | --version]\n"
        "Opens a window that works out a body mass index from a weight and a height.",
        "tolvenar: Unknown option '--frobnicate'. Try 'tolvenar --help'.",
        "tolvenar: Unexpected value after '--version'. Try 'tolvenar --help'.", "left to right",
        "&Undo|&Redo|Cu&t|&Copy|&Paste|Delete|Select All"};
    QTest::newRow("en") << "en_US" << english;
    QTest::newRow("de") << "de_DE" << QStringList{
        "Gewicht", "Größe", "Body-Mass-Index (BMI)", "Sie haben Normalgewicht.", "Berechnen", "Info",
        "Kilo|Pfund", "Meter|Fuß|Zoll", "Gewichtseinheit", "Einheit der Körpergröße", "30,864",
        "Sie haben Adipositas.", "Das Gewicht muss eine Zahl sein.", "OK", "Über Tolvenar", "Version 1.0",
        "© 2026 Tolvenar-Entwickler", "OK", "Öffnet http://www.tolvenar.example/ im Browser",
        "Aufruf: tolvenar [--help | --version]\n"
        "Öffnet ein Fenster, das aus Gewicht und Größe den Body-Mass-Index berechnet.",
        "tolvenar: Unbekannte Option „--frobnicate“. „tolvenar --help“ liefert weitere Informationen.",
        "tolvenar: Unerwarteter Wert nach „--version“. „tolvenar --help“ liefert weitere Informationen.", "left to right",
        "&Rückgängig|Wieder&herstellen|&Ausschneiden|&Kopieren|Einf&ügen|Löschen|Alles auswählen"};
    // Swiss German writes "ss" for "ß", and keeps its own numbers.
    QTest::newRow("de_CH") << "de_CH" << QStringList{
        "Gewicht", "Grösse", "Body-Mass-Index (BMI)", "Sie haben Normalgewicht.", "Berechnen", "Info",
        "Kilo|Pfund", "Meter|Fuss|Zoll", "Gewichtseinheit", "Einheit der Körpergrösse", "30.864",
        "Sie haben Adipositas.", "Das Gewicht muss eine Zahl sein.", "OK", "Über Tolvenar", "Version 1.0",
        "© 2026 Tolvenar-Entwickler", "OK", "Öffnet http://www.tolvenar.example/ im Browser",
        "Aufruf: tolvenar [--help | --version]\n"
        "Öffnet ein Fenster, das aus Gewicht und Grösse den Body-Mass-Index berechnet.",
        "tolvenar: Unbekannte Option „--frobnicate“. „tolvenar --help“ liefert weitere Informationen.",
        "tolvenar: Unerwarteter Wert nach „--version“. „tolvenar --help“ liefert weitere Informationen.", "left to right",
        "&Rückgängig|Wieder&herstellen|&Ausschneiden|&Kopieren|Einf&ügen|Löschen|Alles auswählen"};
    // A regional variant gets its language, and keeps its numbers.
    QTest::newRow("fr_CA") << "fr_CA" << QStringList{
        "Poids", "Taille", "Votre IMC", "Votre corpulence est normale.", "Calculer", "À propos",
        "Kilos|Livres", "Mètres|Pieds|Pouces", "Unité de poids", "Unité de taille", "30,864",
        "Vous êtes en situation d\u2019obésité.", "Le poids doit être un nombre.", "OK", "À propos de Tolvenar",
        "Version 1.0", "© 2026 les développeurs de Tolvenar", "OK", "Ouvre http://www.tolvenar.example/ dans le navigateur",
        "Utilisation\u00A0: tolvenar [--help | --version]\n"
        "Ouvre une fenêtre qui calcule l\u2019indice de masse corporelle à partir du poids et de la taille.",
        "tolvenar\u00A0: option inconnue «\u202F--frobnicate\u202F». Essayez «\u202Ftolvenar --help\u202F».",
        "tolvenar\u00A0: valeur inattendue après «\u202F--version\u202F». Essayez «\u202Ftolvenar --help\u202F».", "left to right",
        "&Annuler|&Rétablir|Co&uper|Cop&ier|Co&ller|Supprimer|Tout sélectionner"};
    QTest::newRow("es_MX") << "es_MX" << QStringList{
        "Peso", "Altura", "Su IMC", "Tiene un peso normal.", "Calcular", "Acerca de",
        "Kilos|Libras", "Metros|Pies|Pulgadas", "Unidad de peso", "Unidad de altura", "30.864",
        "Tiene obesidad.", "El peso debe ser un número.", "Aceptar", "Acerca de Tolvenar", "Versión 1.0",
        "© 2026 los desarrolladores de Tolvenar", "Aceptar", "Abre http://www.tolvenar.example/ en el navegador",
        "Uso: tolvenar [--help | --version]\n"
        "Abre una ventana que calcula el índice de masa corporal a partir del peso y la altura.",
        "tolvenar: opción desconocida «--frobnicate». Pruebe «tolvenar --help».",
        "tolvenar: valor inesperado después de «--version». Pruebe «tolvenar --help».", "left to right",
        "&Deshacer|&Rehacer|Cor&tar|&Copiar|&Pegar|Borrar|Seleccionar todo"};
    // Right to left, Arabic in Egypt's Arabic-Indic digits (with the decimal
    // separator the system has for them), Hebrew in ASCII digits.
    QTest::newRow("ar_EG") << "ar_EG" << QStringList{
        "الوزن", "الطول", "مؤشر كتلة الجسم", "وزنك طبيعي.", "احسب", "حول",
        "كيلوغرام|رطل", "متر|قدم|بوصة", "وحدة الوزن", "وحدة الطول",
        QStringLiteral("٣٠") + QString::fromUtf16(TOLVENAR_EGYPT_DECIMAL_POINT) + QStringLiteral("٨٦٤"),
        "لديك سمنة.", "يجب أن يكون الوزن عددًا.", "حسنًا", "حول Tolvenar",
        QStringLiteral("الإصدار ١") + QString::fromUtf16(TOLVENAR_EGYPT_DECIMAL_POINT) + QStringLiteral("٠"),
        "© ٢٠٢٦ مطوّرو Tolvenar", "حسنًا", "يفتح http://www.tolvenar.example/ في المتصفح",
        "الاستخدام: tolvenar [--help | --version]\n"
        "يفتح نافذة تحسب مؤشر كتلة الجسم من الوزن والطول.",
        "\u200Ftolvenar: خيار غير معروف «\u2068--frobnicate\u2069». جرّب «tolvenar --help».",
        "\u200Ftolvenar: قيمة غير متوقعة بعد «\u2068--version\u2069». جرّب «tolvenar --help».", "right to left",
        "&تراجع|إ&عادة|&قص|&نسخ|ل&صق|حذف|تحديد الكل"};
    QTest::newRow("he_IL") << "he_IL" << QStringList{
        "משקל", "גובה", "מדד מסת גוף (BMI)", "המשקל שלך תקין.", "חישוב", "אודות",
        "קילוגרם|ליברה", "מטר|רגל|אינץ׳", "יחידת משקל", "יחידת גובה", "30.864", "יש לך השמנת יתר.",
        "המשקל חייב להיות מספר.", "אישור", "אודות Tolvenar", "גרסה 1.0",
        "© 2026 מפתחי Tolvenar", "אישור", "פותח את http://www.tolvenar.example/ בדפדפן",
        "שימוש: tolvenar [--help | --version]\n"
        "פותח חלון שמחשב מדד מסת גוף לפי משקל וגובה.",
        "\u200Ftolvenar: אפשרות לא מוכרת \"\u2068--frobnicate\u2069\". לפרטים נוספים: \"tolvenar --help\".",
        "\u200Ftolvenar: ערך לא צפוי אחרי \"\u2068--version\u2069\". לפרטים נוספים: \"tolvenar --help\".", "right to left",
        "&ביטול|&ביצוע מחדש|&גזירה|הע&תקה|ה&דבקה|מחיקה|בחירת הכול"};
    // No translation: the design's texts, with the locale's numbers.
    QStringList portuguese = english;
    portuguese[shownTexts.indexOf("result")] = "30,864";
    QTest::newRow("pt_BR") << "pt_BR" << portuguese;
    // LANGUAGE does not count under the C locale's messages, as for the
    // C library: LC_ALL=C asks for English.
    QTest::newRow("C, LANGUAGE=de") << "C" << english;
}

// Each row runs in a process of its own, started in the row's language as
// a desktop starts the program (the language is read once, at start-up):
// the tests tst_translations_shows_<row> (tests/CMakeLists.txt).
void TranslationsTest::shows()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    if (qEnvironmentVariable(rowVariable) != QLatin1String(QTest::currentDataTag()))
        QSKIP("a row of its own process, in its own language: ctest -R tst_translations_shows");
    if (locale != QLatin1String("C"))
        QCOMPARE(QLocale::system().name(), QLocale(locale).name());

    QCOMPARE(expected.size(), shownTexts.size());
    const QMap<QString, QString> actual = seen();
    for (qsizetype i = 0; i < shownTexts.size(); ++i) {
        const QString &name = shownTexts.at(i);
        // The code points too: a direction mark does not show.
        const auto codes = [](const QString &text) {
            QStringList hex;
            for (const char32_t c : text.toUcs4())
                hex << QString::number(c, 16);
            return hex.join(u' ');
        };
        QVERIFY2(actual.value(name) == expected.at(i),
                 qPrintable(QStringLiteral("%1: \"%2\" (%3), expected \"%4\" (%5)")
                                .arg(name, actual.value(name), codes(actual.value(name)), expected.at(i),
                                     codes(expected.at(i)))));
    }
}

QMap<QString, QString> TranslationsTest::seen()
{
    QMap<QString, QString> texts;
    start();
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
        texts[name] = control<QLabel>(name)->text();
    for (const char *name : {"Command1", "Command2"})
        texts[name] = control<QPushButton>(name)->text();
    for (const char *name : {"Combo1", "Combo2"}) {
        texts[name + QStringLiteral(" entries")] = entries(control<QComboBox>(name)).join(u'|');
        texts[name + QStringLiteral(" name")] = control<QComboBox>(name)->accessibleName();
    }

    typeInto("Text1", weight);
    typeInto("Text2", height);
    clickCalculate();
    texts["result"] = control<QLineEdit>("Text3")->text();
    texts["verdict"] = control<QLabel>("Label4")->text();

    typeInto("Text1", QString());
    onNextModal(window(), [&texts](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            texts["error"] = box->text();
            if (!box->buttons().isEmpty())
                texts["error button"] = box->buttons().constFirst()->text();
        }
        modal->close();
    });
    clickCalculate();

    openAbout([&texts](ui::AboutWindow *about) {
        texts["About title"] = about->windowTitle();
        texts["About version"] = child<QLabel>(about, "Label2")->text();
        texts["About notice"] = child<QLabel>(about, "lblDisclaimer")->text();
        texts["About button"] = child<QPushButton>(about, "cmdOK")->text();
        texts["About link description"] = child<QLabel>(about, "Label1")->accessibleDescription();
    });

    const auto answer = [](const char *argument) {
        const auto given = ui::readCommandLine({QStringLiteral("tolvenar"), QLatin1String(argument)});
        return given ? given->text : QString();
    };
    texts["help"] = answer("--help");
    texts["refusal"] = answer("--frobnicate");
    texts["refusal of a value"] = answer("--version=1");
    texts["direction"] = window()->isRightToLeft() ? QStringLiteral("right to left") : QStringLiteral("left to right");
    // A text box's context menu, without the shortcuts Qt adds to its
    // entries, and without the submenu of Unicode control characters that
    // Windows adds in a right-to-left language.
    const std::unique_ptr<QMenu> menu(control<QLineEdit>("Text1")->createStandardContextMenu());
    QStringList entries;
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator() && !action->menu())
            entries << action->text().section(u'\t', 0, 0);
    }
    texts["context menu"] = entries.join(u'|');
    return texts;
}

void TranslationsTest::fits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("inAbout");
    QTest::addColumn<QString>("name");

    const QStringList languages = QStringList{"en"} + QStringLiteral(TOLVENAR_LANGUAGES).split(u',');
    for (const QString &language : languages) {
        for (const char *name : {"Label1", "Label2", "Label3", "Label4", "Command1", "Command2", "Combo1", "Combo2"})
            QTest::addRow("%s %s", qPrintable(language), name) << language << false << QString::fromLatin1(name);
        for (const char *name : {"lblTitle", "Label2", "Label1", "lblDisclaimer", "cmdOK"})
            QTest::addRow("%s About %s", qPrintable(language), name) << language << true << QString::fromLatin1(name);
    }
}

// Every text a control shows, in every language, fits the control whole.
void TranslationsTest::fits()
{
    QFETCH(QString, language);
    QFETCH(bool, inAbout);
    QFETCH(QString, name);
    ui::installTranslations({language});
    start();
    QVERIFY(QTest::qWaitForWindowExposed(window()));

    const auto check = [&name](QWidget *top) {
        auto *control = top->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
        QVERIFY(control);
        const QFontMetrics metrics(control->font());
        QVERIFY2(metrics.height() <= control->height(), qPrintable(name));
        // A raster face drawn at a size it has no strokes for loses them.
        const QString family = QFontInfo(control->font()).family();
        QVERIFY2(!scaledScreen() || QFontDatabase::isSmoothlyScalable(family), qPrintable(family));
        for (const QString &text : textsOf(control)) {
            const auto [width, room] = widthAndRoom(control, text);
            QVERIFY2(width <= room,
                     qPrintable(QStringLiteral("\"%1\": %2 px for %3 px").arg(text).arg(width).arg(room)));
            // Every letter drawn, by whichever face has it, and its line as
            // high as the control.
            const Drawn look = drawn(control->font(), text);
            QVERIFY2(look.missing == 0,
                     qPrintable(QStringLiteral("\"%1\": %2 characters without a face").arg(text).arg(look.missing)));
            QVERIFY2(look.height <= control->height(),
                     qPrintable(QStringLiteral("\"%1\": %2 px high for %3 px").arg(text).arg(look.height).arg(control->height())));
        }
    };
    if (inAbout)
        openAbout([&check](ui::AboutWindow *about) { check(about); });
    else
        check(window());
}

void TranslationsTest::errorBoxWhole_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringList{"en"} + QStringLiteral(TOLVENAR_LANGUAGES).split(u','))
        QTest::newRow(qPrintable(language)) << language;
}

// An error box's text and button are drawn in the face of the window's
// texts, which scales on a scaled screen (the system's message font may
// have bitmap strikes that lose their strokes there).
void TranslationsTest::errorBoxWhole()
{
    QFETCH(QString, language);
    ui::installTranslations({language});
    start();
    auto faces = std::make_shared<QStringList>();
    onNextModal(window(), [faces](QWidget *modal) {
        for (QWidget *part : modal->findChildren<QWidget *>()) {
            if (qobject_cast<QLabel *>(part) || qobject_cast<QAbstractButton *>(part))
                *faces << QFontInfo(part->font()).family();
        }
        modal->close();
    });
    clickCalculate();
    QVERIFY(!faces->isEmpty());
    if (!scaledScreen())
        return;
    const QString windowFace = QFontInfo(control<QLabel>("Label1")->font()).family();
    QVERIFY(QFontDatabase::isSmoothlyScalable(windowFace));
    for (const QString &face : *faces)
        QCOMPARE(face, windowFace);
}

void TranslationsTest::typedUnits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("isWeight");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("code");

    QTest::newRow("de pfund") << "de" << true << "pfund" << int(calc::WeightUnit::Pounds);
    QTest::newRow("de KILO") << "de" << true << " KILO " << int(calc::WeightUnit::Kilograms);
    // Shown shortened to fit, read in full too.
    QTest::newRow("de Kilogramm in full") << "de" << true << "Kilogramm" << int(calc::WeightUnit::Kilograms);
    QTest::newRow("fr kilogrammes in full") << "fr" << true << "kilogrammes" << int(calc::WeightUnit::Kilograms);
    QTest::newRow("es Kilogramos in full") << "es" << true << "Kilogramos" << int(calc::WeightUnit::Kilograms);
    QTest::newRow("de English Pounds") << "de" << true << "Pounds" << int(calc::WeightUnit::Pounds);
    QTest::newRow("de fuß") << "de" << false << QString::fromUtf8("fuß") << int(calc::HeightUnit::Feet);
    QTest::newRow("de English inches") << "de" << false << "inches" << int(calc::HeightUnit::Inches);
    QTest::newRow("de French livres") << "de" << true << "livres" << -1;
    QTest::newRow("fr livres") << "fr" << true << "livres" << int(calc::WeightUnit::Pounds);
    QTest::newRow("fr POUCES") << "fr" << false << "POUCES" << int(calc::HeightUnit::Inches);
    QTest::newRow("fr mètres") << "fr" << false << QString::fromUtf8("mètres") << int(calc::HeightUnit::Meters);
    QTest::newRow("fr English Feet") << "fr" << false << "Feet" << int(calc::HeightUnit::Feet);
    // Swiss and German spellings alike, whichever is shown.
    QTest::newRow("de_CH Fuss") << "de_CH" << false << "Fuss" << int(calc::HeightUnit::Feet);
    QTest::newRow("de_CH fuß") << "de_CH" << false << QString::fromUtf8("fuß") << int(calc::HeightUnit::Feet);
    QTest::newRow("de FUSS") << "de" << false << "FUSS" << int(calc::HeightUnit::Feet);
    QTest::newRow("fr German Zoll") << "fr" << false << "Zoll" << -1;
    QTest::newRow("ar رطل") << "ar" << true << "رطل" << int(calc::WeightUnit::Pounds);
    QTest::newRow("ar English meters") << "ar" << false << "meters" << int(calc::HeightUnit::Meters);
    QTest::newRow("he רגל") << "he" << false << "רגל" << int(calc::HeightUnit::Feet);
    QTest::newRow("he inches, the geresh typed as an apostrophe") << "he" << false << "אינץ'" << -1;
}

// Through the window: the list's text, typed, is what Calculate reads.
void TranslationsTest::typedUnits()
{
    QFETCH(QString, language);
    QFETCH(bool, isWeight);
    QFETCH(QString, typed);
    QFETCH(int, code);
    ui::installTranslations({language});
    const std::optional<calc::WeightUnit> weightUnit =
        isWeight ? calc::weightUnitNamed(typed) : calc::WeightUnit::Kilograms;
    const std::optional<calc::HeightUnit> heightUnit = isWeight ? calc::HeightUnit::Meters : calc::heightUnitNamed(typed);
    const auto index = [](auto unit) { return unit ? int(*unit) : -1; };
    QCOMPARE(isWeight ? index(weightUnit) : index(heightUnit), code);

    start();
    typeInto("Text1", "100");
    typeInto("Text2", "2");
    typeInto(isWeight ? "Combo1" : "Combo2", typed);
    const auto seen = dismissNextModal(window());
    clickCalculate();
    if (code < 0) {
        QCOMPARE(seen->text, calc::calculate("1", "1", weightUnit, heightUnit).error().message);
    } else {
        QVERIFY2(seen->className.isEmpty(), qPrintable(seen->text));
        QCOMPARE(control<QLineEdit>("Text3")->text(), calc::calculate("100", "2", weightUnit, heightUnit)->text);
    }
}

void TranslationsTest::mirrored_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("inAbout");

    for (const char *language : {"ar", "he"}) {
        QTest::addRow("%s main window", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s About", language) << QString::fromLatin1(language) << true;
    }
}

// A right-to-left window is the design's mirrored: every control at the
// window's width less its left and width, captions and boxes from the
// right, the lists' arrows on the left, and Tab in the same order of
// controls. The English window, which is the design's, is the reference.
void TranslationsTest::mirrored()
{
    QFETCH(QString, language);
    QFETCH(bool, inAbout);

    struct Seen {
        QMap<QString, QRect> places;
        QStringList tabOrder;
        int width = 0;
    };
    const auto look = [this, inAbout](const QString &shown) {
        ui::installTranslations({shown});
        Seen seen;
        start();
        const auto record = [&seen](QWidget *top) {
            seen = {places(top), tabOrder(top), top->width()};
        };
        if (inAbout)
            openAbout([&](ui::AboutWindow *about) {
                QCOMPARE(about->layoutDirection(), shown == QLatin1String("en") ? Qt::LeftToRight : Qt::RightToLeft);
                record(about);
            });
        else
            record(window());
        return seen;
    };
    const Seen design = look(QStringLiteral("en"));
    finish();
    const Seen mirror = look(language);

    QCOMPARE(mirror.width, design.width);
    QCOMPARE(mirror.places.keys(), design.places.keys());
    for (auto it = design.places.cbegin(); it != design.places.cend(); ++it) {
        const QRect &d = it.value();
        QVERIFY2(mirror.places.value(it.key()) == QRect(design.width - d.left() - d.width(), d.top(), d.width(), d.height()),
                 qPrintable(it.key()));
    }
    QCOMPARE(mirror.tabOrder, design.tabOrder);

    if (inAbout) {
        // The captions, the program's name and the address too.
        openAbout([](ui::AboutWindow *about) {
            for (const char *name : {"lblTitle", "Label2", "Label1", "lblDisclaimer"})
                QVERIFY(drawnFromTheRight(child<QLabel>(about, name)));
        });
        return;
    }
    QVERIFY(window()->isRightToLeft());
    for (const char *name : {"Label1", "Label2", "Label3"})
        QVERIFY(drawnFromTheRight(control<QLabel>(name)));
    // The boxes' texts start from the right, numbers and all, as drawn.
    typeInto("Text1", QStringLiteral("72"));
    typeInto("Text2", QStringLiteral("1.5"));
    clickCalculate();
    for (const char *name : {"Text1", "Text2", "Text3"})
        QVERIFY(drawnFromTheRight(control<QLineEdit>(name)));
    // And a result in Egypt's Arabic-Indic digits, which are no letters of
    // a direction of their own, as a desktop in Egypt shows it.
    control<QLineEdit>("Text3")->setText(runtime::toFixed3(32, QLocale(QStringLiteral("ar_EG"))));
    QVERIFY(drawnFromTheRight(control<QLineEdit>("Text3")));
    for (const char *name : {"Combo1", "Combo2"}) {
        auto *list = control<QComboBox>(name);
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = true;
        const QRect arrow = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
        QVERIFY2(arrow.right() < list->width() / 2, qPrintable(QStringLiteral("%1: arrow at %2").arg(name).arg(arrow.x())));
        QVERIFY2(list->lineEdit()->geometry().left() > arrow.right(), name);
    }
}

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
