#include "runtime/widgets/start.h"

#include "runtime/widgets/platform.h"

#include "appinfo.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace runtime {

std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments)
{
    const QString program = QString::fromLatin1(appinfo::executable);
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);

    const auto refuse = [&program](const QString &why) {
        return CommandLineAnswer{2, QStringLiteral("%1: %2 Try '%1 --help'.").arg(program, why), true};
    };
    // The system's own way of asking for help (Windows' "/?") is --help.
    QStringList read = arguments;
    for (qsizetype i = 1; i < read.size(); ++i) {
        if (platform::isHelpHabit(read[i]))
            read[i] = QStringLiteral("--help");
    }
    if (!parser.parse(read))
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        return CommandLineAnswer{0,
                                 QStringLiteral("Usage: %1 [--help | --version]\n"
                                                "Opens a window that works out a body mass index "
                                                "from a weight and a height.")
                                     .arg(program),
                                 false};
    }
    if (parser.isSet(version)) {
        return CommandLineAnswer{
            0, QStringLiteral("%1 %2").arg(QLatin1String(appinfo::name), QLatin1String(appinfo::version)), false};
    }
    return std::nullopt;
}

namespace {

QtMessageHandler previousHandler = nullptr;
QList<std::pair<QtMsgType, QString>> heldBack;

// Qt gives up on a display it cannot reach with a fatal message that
// advises reinstalling, which would not help: say what is wrong instead, and
// drop the platform plugin's notes on the way there. Other messages pass on
// once the application is up.
void noDisplayHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtFatalMsg) {
        heldBack.append({type, message});
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty() && wayland.isEmpty()) {
        std::fprintf(stderr, "%s: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set.\n",
                     appinfo::executable);
    } else {
        std::fprintf(stderr, "%s: cannot connect to the display (DISPLAY=%s, WAYLAND_DISPLAY=%s).\n",
                     appinfo::executable, display.constData(), wayland.constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

std::unique_ptr<QApplication> startApplication(char *programName)
{
    static int argc = 1;
    static char *argv[] = {programName, nullptr};
    previousHandler = qInstallMessageHandler(noDisplayHandler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previousHandler);
    for (const auto &[type, message] : std::exchange(heldBack, {}))
        previousHandler(type, QMessageLogContext(), message);
    return app;
}

} // namespace runtime
