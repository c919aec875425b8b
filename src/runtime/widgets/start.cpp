#include "runtime/widgets/start.h"

#include "runtime/widgets/platform.h"

#include "appinfo.h"

#include <QApplication>
#include <QCommandLineParser>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace runtime {

namespace {

// The command line's texts, in the program's language where it has a
// translation.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(runtime::CommandLine)
};

} // namespace

std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments)
{
    const QString program = QString::fromLatin1(appinfo::executable);
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"),
                                     CommandLine::tr("Show the version and exit."));
    parser.addOption(help);
    parser.addOption(version);

    const auto refuse = [&program](const QString &why) {
        return CommandLineAnswer{2, CommandLine::tr("%1: %2 Try '%1 --help'.").arg(program, why), true};
    };
    // The system's own way of asking for help (Windows' "/?") is --help.
    QStringList read = arguments;
    for (qsizetype i = 1; i < read.size(); ++i) {
        if (platform::isHelpHabit(read[i]))
            read[i] = QStringLiteral("--help");
    }
    // Qt's own words for a refusal would come in Qt's translations, in
    // another style than the program's: the program says them itself.
    if (!parser.parse(read)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return refuse(CommandLine::tr("Unknown option '%1'.").arg(unknown.first()));
        // The one other way our two options fail: a value given to one.
        const auto given = std::find_if(read.cbegin() + 1, read.cend(), [](const QString &argument) {
            return argument.startsWith(u'-') && argument.contains(u'=');
        });
        return refuse(CommandLine::tr("Unexpected value after '%1'.")
                          .arg(given != read.cend() ? given->section(u'=', 0, 0) : parser.errorText()));
    }
    if (!parser.positionalArguments().isEmpty())
        return refuse(CommandLine::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().first()));
    if (parser.isSet(help)) {
        return CommandLineAnswer{0,
                                 CommandLine::tr("Usage: %1 [--help | --version]\n"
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

// A message from start-up, held back until the application is up, with its
// context copied: the plugin that sent it may be unloaded by then.
struct HeldMessage {
    QtMsgType type;
    QByteArray file;
    int line;
    QByteArray function;
    QByteArray category;
    QString text;
};

// Start-up's own words, in the user's language.
struct StartUp {
    Q_DECLARE_TR_FUNCTIONS(runtime::StartUp)
};

QtMessageHandler previousHandler = nullptr;
void (*translateStartUp)() = nullptr;
// Qt's threads may report while the application is being made.
std::mutex heldBackMutex;
QList<HeldMessage> heldBack;

HeldMessage hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    return {type, context.file, context.line, context.function, context.category, text};
}

void pass(const HeldMessage &message)
{
    // Where Qt had no file, function or category, the handler still gets none.
    const auto orNull = [](const QByteArray &text) { return text.isNull() ? nullptr : text.constData(); };
    const QMessageLogContext context(orNull(message.file), message.line, orNull(message.function),
                                     orNull(message.category));
    previousHandler(message.type, context, message.text);
}

QList<HeldMessage> takeHeldBack()
{
    const std::lock_guard lock(heldBackMutex);
    return std::exchange(heldBack, {});
}

// Whether the platform plugin said it could not reach its display server:
// the X11 plugin's and the Wayland plugin's own words for it.
bool displayUnreachable(const QList<HeldMessage> &messages)
{
    return std::any_of(messages.cbegin(), messages.cend(), [](const HeldMessage &message) {
        return (message.category == "qt.qpa.xcb" && message.text.startsWith(QLatin1String("could not connect to display")))
            || (message.category.startsWith("qt.qpa.wayland")
                && message.text.startsWith(QLatin1String("Failed to create wl_display")));
    });
}

// Qt gives up on a display it cannot reach with a fatal message that
// advises reinstalling, which would not help: say what is wrong instead, and
// drop the platform plugin's notes on the way there. Any other fatal reason
// (a platform that is not there, a plugin that does not load) is Qt's own
// to tell, after the notes that lead to it. Either ends the program with
// status 1. Other messages pass on once the application is up.
void startUpHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        const std::lock_guard lock(heldBackMutex);
        heldBack.append(hold(type, context, message));
        return;
    }
    const QList<HeldMessage> notes = takeHeldBack();
    if (!displayUnreachable(notes)) {
        for (const HeldMessage &note : notes)
            pass(note);
        pass(hold(type, context, message));
    } else {
        // The application object exists by now, if not its display, so the
        // user's language can be installed on it and said in.
        if (translateStartUp)
            translateStartUp();
        const QString display = qEnvironmentVariable("DISPLAY");
        const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
        const QString text = display.isEmpty() && wayland.isEmpty()
            ? StartUp::tr("%1: cannot connect to a display: neither DISPLAY nor WAYLAND_DISPLAY is set.")
                  .arg(QLatin1String(appinfo::executable))
            : StartUp::tr("%1: cannot connect to the display (DISPLAY=%2, WAYLAND_DISPLAY=%3).")
                  .arg(QLatin1String(appinfo::executable), display, wayland);
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
    std::fflush(stderr);
    std::_Exit(1);
}

} // namespace

NameOnlyArguments nameOnlyArguments(const char *programName)
{
    static int argc;
    static QByteArray name;
    static char *argv[2];
    name = programName;
    argc = 1;
    argv[0] = name.data();
    argv[1] = nullptr;
    return {argc, argv};
}

std::unique_ptr<QApplication> startApplication(const char *programName, void (*installTranslations)())
{
    translateStartUp = installTranslations;
    const NameOnlyArguments arguments = nameOnlyArguments(programName);
    previousHandler = qInstallMessageHandler(startUpHandler);
    auto app = std::make_unique<QApplication>(arguments.argc, arguments.argv);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : takeHeldBack())
        pass(message);
    return app;
}

} // namespace runtime
