#include "runtime/widgets/platform.h"

#include "runtime/widgets/start.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>

namespace runtime::platform {

QString fontFamily(const char *, const char *metricCompatible, const char *)
{
    // Asking for the substitute by name spares a failed lookup, and its
    // search through fallback faces, for every design font at start-up. A
    // machine with the Windows faces installed still gets the substitute,
    // which has the same metrics and scales to any size.
    return QString::fromLatin1(metricCompatible);
}

QStringList uiLanguages()
{
    // The messages locale as the C library picks it: the first of these
    // that is set.
    QByteArray messages;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty())
            break;
    }
    // C.UTF-8 is the C locale in another encoding, asked for for the same
    // reason.
    if (messages.isEmpty() || messages == "C" || messages == "POSIX" || messages.startsWith("C."))
        return {QStringLiteral("en")};
    return QLocale::system().uiLanguages();
}

bool webAddressWentNowhere()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    // Where Qt looks first: xdg-open, then the browser the user names.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        return false;
    for (const char *variable : {"DEFAULT_BROWSER", "BROWSER"}) {
        const QString browser = qEnvironmentVariable(variable);
        if (!browser.isEmpty() && !QStandardPaths::findExecutable(browser).isEmpty())
            return false;
    }
    return true;
}

bool isHelpHabit(const QString &)
{
    return false;
}

std::unique_ptr<QCoreApplication> commandLineApplication(const char *programName)
{
    return nameOnlyApplication<QCoreApplication>(programName);
}

void tellUser(const QString &text, bool refusal)
{
    std::FILE *stream = refusal ? stderr : stdout;
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

void tellScreenReaders(QWidget *, const QString &)
{
    // AT-SPI screen readers speak the notification widget as it shows.
}

} // namespace runtime::platform
