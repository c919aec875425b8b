// The program in each language it speaks: started with the desktop's
// language it shows that language's texts (English where it has none, with
// the design's texts exactly), every translated text fits its control, and
// unit names typed in the shown language or in English pick their entry.

#include "windowtesting.h"

#include "calc/bmi.h"
#include "runtime/widgets/platform.h"
#include "runtime/widgets/start.h"

#include <QStyle>
#include <QStyleOptionButton>

using namespace windowtesting;

namespace {

// What a row names, in this order.
const QStringList shownTexts{
    "Label1", "Label2", "Label3", "Label4", "Command1", "Command2", "Combo1 entries", "Combo2 entries",
    "Combo1 name", "Combo2 name", "result", "verdict", "error", "error button", "About title",
    "About version", "About notice", "About button", "About link description", "help", "refusal",
    "refusal of a value"};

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
        "tolvenar: Unknown option 'frobnicate'. Try 'tolvenar --help'.",
        "tolvenar: Unexpected value after '--version'. Try 'tolvenar --help'."};
    QTest::newRow("en") << "en_US" << english;
    QTest::newRow("de") << "de_DE" << QStringList{
        "Gewicht", "Größe", "Body-Mass-Index (BMI)", "Sie haben Normalgewicht.", "Berechnen", "Info",
        "Kilo|Pfund", "Meter|Fuß|Zoll", "Gewichtseinheit", "Einheit der Körpergröße", "30,864",
        "Sie haben Adipositas.", "Das Gewicht muss eine Zahl sein.", "OK", "Über Tolvenar", "Version 1.0",
        "© 2026 Tolvenar-Entwickler", "OK", "Öffnet http://www.tolvenar.example/ im Browser",
        "Aufruf: tolvenar [--help | --version]\n"
        "Öffnet ein Fenster, das aus Gewicht und Größe den Body-Mass-Index berechnet.",
        "tolvenar: Unbekannte Option „frobnicate“. „tolvenar --help“ liefert weitere Informationen.",
        "tolvenar: Unerwarteter Wert nach „--version“. „tolvenar --help“ liefert weitere Informationen."};
    // Swiss German writes "ss" for "ß", and keeps its own numbers.
    QTest::newRow("de_CH") << "de_CH" << QStringList{
        "Gewicht", "Grösse", "Body-Mass-Index (BMI)", "Sie haben Normalgewicht.", "Berechnen", "Info",
        "Kilo|Pfund", "Meter|Fuss|Zoll", "Gewichtseinheit", "Einheit der Körpergrösse", "30.864",
        "Sie haben Adipositas.", "Das Gewicht muss eine Zahl sein.", "OK", "Über Tolvenar", "Version 1.0",
        "© 2026 Tolvenar-Entwickler", "OK", "Öffnet http://www.tolvenar.example/ im Browser",
        "Aufruf: tolvenar [--help | --version]\n"
        "Öffnet ein Fenster, das aus Gewicht und Grösse den Body-Mass-Index berechnet.",
        "tolvenar: Unbekannte Option „frobnicate“. „tolvenar --help“ liefert weitere Informationen.",
        "tolvenar: Unerwarteter Wert nach „--version“. „tolvenar --help“ liefert weitere Informationen."};
    // A regional variant gets its language, and keeps its numbers.
    QTest::newRow("fr_CA") << "fr_CA" << QStringList{
        "Poids", "Taille", "Votre IMC", "Votre corpulence est normale.", "Calculer", "À propos",
        "Kilos|Livre", "Mètre|Pied|Pouce", "Unité de poids", "Unité de taille", "30,864",
        "Vous êtes en situation d\u2019obésité.", "Le poids doit être un nombre.", "OK", "À propos de Tolvenar",
        "Version 1.0", "© 2026 les développeurs de Tolvenar", "OK", "Ouvre http://www.tolvenar.example/ dans le navigateur",
        "Utilisation\u00A0: tolvenar [--help | --version]\n"
        "Ouvre une fenêtre qui calcule l\u2019indice de masse corporelle à partir du poids et de la taille.",
        "tolvenar\u00A0: Option inconnue «\u202Ffrobnicate\u202F». Essayez «\u202Ftolvenar --help\u202F».",
        "tolvenar\u00A0: Valeur inattendue après «\u202F--version\u202F». Essayez «\u202Ftolvenar --help\u202F»."};
    QTest::newRow("es_MX") << "es_MX" << QStringList{
        "Peso", "Altura", "Su IMC", "Tiene un peso normal.", "Calcular", "Acerca de",
        "Kilos|Libras", "Metros|Pies|Pulgadas", "Unidad de peso", "Unidad de altura", "30.864",
        "Tiene obesidad.", "El peso debe ser un número.", "Aceptar", "Acerca de Tolvenar", "Versión 1.0",
        "© 2026 los desarrolladores de Tolvenar", "Aceptar", "Abre http://www.tolvenar.example/ en el navegador",
        "Uso: tolvenar [--help | --version]\n"
        "Abre una ventana que calcula el índice de masa corporal a partir del peso y la altura.",
        "tolvenar: Opción desconocida «frobnicate». Pruebe «tolvenar --help».",
        "tolvenar: Valor inesperado después de «--version». Pruebe «tolvenar --help»."};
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
        QVERIFY2(actual.value(name) == expected.at(i),
                 qPrintable(QStringLiteral("%1: \"%2\", expected \"%3\"")
                                .arg(name, actual.value(name), expected.at(i))));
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
        const auto given = runtime::readCommandLine({QStringLiteral("tolvenar"), QLatin1String(argument)});
        return given ? given->text : QString();
    };
    texts["help"] = answer("--help");
    texts["refusal"] = answer("--frobnicate");
    texts["refusal of a value"] = answer("--version=1");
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
    QTest::newRow("fr kilogramme in full") << "fr" << true << "kilogramme" << int(calc::WeightUnit::Kilograms);
    QTest::newRow("es Kilogramos in full") << "es" << true << "Kilogramos" << int(calc::WeightUnit::Kilograms);
    QTest::newRow("de English Pounds") << "de" << true << "Pounds" << int(calc::WeightUnit::Pounds);
    QTest::newRow("de fuß") << "de" << false << QString::fromUtf8("fuß") << int(calc::HeightUnit::Feet);
    QTest::newRow("de English inches") << "de" << false << "inches" << int(calc::HeightUnit::Inches);
    QTest::newRow("de French livres") << "de" << true << "livres" << -1;
    QTest::newRow("fr livre") << "fr" << true << "Livre" << int(calc::WeightUnit::Pounds);
    QTest::newRow("fr POUCE") << "fr" << false << "POUCE" << int(calc::HeightUnit::Inches);
    QTest::newRow("fr mètre") << "fr" << false << QString::fromUtf8("mètre") << int(calc::HeightUnit::Meters);
    QTest::newRow("fr English Feet") << "fr" << false << "Feet" << int(calc::HeightUnit::Feet);
    // Swiss and German spellings alike, whichever is shown.
    QTest::newRow("de_CH Fuss") << "de_CH" << false << "Fuss" << int(calc::HeightUnit::Feet);
    QTest::newRow("de_CH fuß") << "de_CH" << false << QString::fromUtf8("fuß") << int(calc::HeightUnit::Feet);
    QTest::newRow("de FUSS") << "de" << false << "FUSS" << int(calc::HeightUnit::Feet);
    QTest::newRow("fr German Zoll") << "fr" << false << "Zoll" << -1;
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
        isWeight ? calc::weightUnit(typed) : calc::WeightUnit::Kilograms;
    const std::optional<calc::HeightUnit> heightUnit = isWeight ? calc::HeightUnit::Meters : calc::heightUnit(typed);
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

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
