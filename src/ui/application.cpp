#include "ui/application.h"

#include "appinfo.h"
#include "runtime/widgets/fonts.h"
#include "runtime/widgets/platform.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <array>

namespace ui {

namespace {

// Where Qt's own translations are: the build names the folder (the Windows
// build embeds them); empty for the folder of the Qt the program runs on.
QString qtTranslations()
{
    const QString folder = QStringLiteral(TOLVENAR_QT_TRANSLATIONS);
    return folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
}

// Swiss German writes "ss" where German writes "ß": the German texts serve,
// spelt as the Swiss spell them.
class SwissSpelling : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        text.replace(QChar(0x00DF), QLatin1String("ss"));
        text.replace(QChar(0x1E9E), QLatin1String("SS"));
        return text;
    }
};

// Qt's own words for the text boxes' context menu, which the program says
// in its own translations, searched before Qt's: Qt's Hebrew and Arabic
// speak to the user as a man ("גזור", "انسخ"), where software in those
// languages names the action ("גזירה", "نسخ").
[[maybe_unused]] constexpr const char *contextMenuTexts[] = {
    QT_TRANSLATE_NOOP("QLineEdit", "&Undo"),  QT_TRANSLATE_NOOP("QLineEdit", "&Redo"),
    QT_TRANSLATE_NOOP("QLineEdit", "Cu&t"),   QT_TRANSLATE_NOOP("QLineEdit", "&Copy"),
    QT_TRANSLATE_NOOP("QLineEdit", "&Paste"), QT_TRANSLATE_NOOP("QLineEdit", "Delete"),
    QT_TRANSLATE_NOOP("QLineEdit", "Select All"),
    // Windows adds it in a right-to-left language.
    QT_TRANSLATE_NOOP("QUnicodeControlCharacterMenu", "Insert Unicode control character"),
};

bool writesSwissGerman(const QLocale &language)
{
    return language.language() == QLocale::German
           && (language.territory() == QLocale::Switzerland || language.territory() == QLocale::Liechtenstein);
}

QTranslator *translatorFor(const QLocale &language)
{
    if (writesSwissGerman(language))
        return new SwissSpelling(QCoreApplication::instance());
    return new QTranslator(QCoreApplication::instance());
}

// Windows open right to left in a right-to-left language.
void writeIn(const QLocale &language)
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(language.textDirection());
}

// Ours and Qt's, owned by the application object; deleting one uninstalls
// it, and both are gone with the application.
std::array<QPointer<QTranslator>, 2> installed;

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(appinfo::name));
    QApplication::setApplicationVersion(QString::fromLatin1(appinfo::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appinfo::id));
    installTranslations(runtime::platform::uiLanguages());
}

void installTranslations(const QStringList &uiLanguages)
{
    for (auto &translator : installed)
        delete translator.data();

    for (const QString &name : uiLanguages) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        // Ours are built into the program (translations/).
        auto *ours = translatorFor(language);
        if (!ours->load(language, QStringLiteral("tolvenar"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            delete ours;
            continue;
        }
        // Qt's own are a separate package on Linux: without them, what Qt
        // writes stays English.
        auto *qt = translatorFor(language);
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations()))
            QCoreApplication::installTranslator(qt);
        QCoreApplication::installTranslator(ours);
        installed = {ours, qt};
        writeIn(language);
        return;
    }
    writeIn(QLocale(QLocale::English));
}

runtime::Texts shownTexts()
{
    return installed[0] ? runtime::Texts::Translated : runtime::Texts::Design;
}

} // namespace ui
