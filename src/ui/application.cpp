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

// Windows open right to left in a right-to-left language, and translated
// captions take the letters that the design's faces lack from the faces
// the system has for them.
void writeIn(const QLocale &language)
{
    runtime::setTextsTranslated(language.language() != QLocale::English);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setLayoutDirection(language.textDirection());
}

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(appinfo::name));
    QApplication::setApplicationVersion(QString::fromLatin1(appinfo::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appinfo::id));
    installTranslations(runtime::platform::uiLanguages());
    runtime::platform::followHighContrast();
}

void installTranslations(const QStringList &uiLanguages)
{
    // Owned by the application object; deleting one uninstalls it.
    static std::array<QPointer<QTranslator>, 2> installed;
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

} // namespace ui
