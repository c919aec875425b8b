#include "ui/application.h"

#include "appinfo.h"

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

} // namespace

void prepareApplication()
{
    QApplication::setApplicationName(QString::fromLatin1(appinfo::name));
    QApplication::setApplicationVersion(QString::fromLatin1(appinfo::version));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(appinfo::id));
    installTranslations(QLocale::system().uiLanguages());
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
            return;
        // Ours are built into the program (translations/).
        auto *ours = new QTranslator(QCoreApplication::instance());
        if (!ours->load(language, QStringLiteral("tolvenar"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
            delete ours;
            continue;
        }
        // Qt's own are a separate package on Linux: without them, what Qt
        // writes stays English.
        auto *qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslations()))
            QCoreApplication::installTranslator(qt);
        QCoreApplication::installTranslator(ours);
        installed = {ours, qt};
        return;
    }
}

} // namespace ui
