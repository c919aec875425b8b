#include "runtime/widgets/start.h"

#include "runtime/widgets/platform.h"

#include "appinfo.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace runtime {

namespace {

// The argument that an option's name, as the parser tells it ("bogus"),
// was typed as ("--bogus", "-bogus", "--bogus=1" without its value).
QString asTyped(const QStringList &arguments, const QString &name)
{
    for (qsizetype i = 1; i < arguments.size() && arguments[i] != QLatin1String("--"); ++i) {
        const QString option = arguments[i].section(u'=', 0, 0);
        const qsizetype dashes = option.startsWith(QLatin1String("--")) ? 2 : option.startsWith(u'-') ? 1 : 0;
        if (dashes > 0 && QStringView(option).mid(dashes) == name)
            return option;
    }
    return QLatin1String("--") + name;
}

} // namespace

CommandLineReading readArguments(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    using Refusal = CommandLineReading::Refusal;
    QCommandLineParser parser;
    // "-platform" is one unknown option, not eight short ones.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(options);
    QStringList read = arguments;
    for (qsizetype i = 1; i < read.size(); ++i) {
        if (platform::isHelpHabit(read[i]))
            read[i] = QStringLiteral("--help");
    }
    if (!parser.parse(read)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return {Refusal::UnknownOption, asTyped(read, unknown.first()), {}};
        // The one other way options without values fail: a value given to one.
        const auto given = std::find_if(read.cbegin() + 1, read.cend(), [](const QString &argument) {
            return argument.startsWith(u'-') && argument.contains(u'=');
        });
        return {Refusal::UnexpectedValue, given != read.cend() ? given->section(u'=', 0, 0) : parser.errorText(), {}};
    }
    if (!parser.positionalArguments().isEmpty())
        return {Refusal::UnexpectedArgument, parser.positionalArguments().first(), {}};
    CommandLineReading reading;
    for (const QCommandLineOption &option : options) {
        if (parser.isSet(option))
            reading.given << option.names().first();
    }
    return reading;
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

namespace {

// The argument count and list an application object is made with, which
// live as long as it does: the base that NameOnly builds first.
struct NameOnlyArguments {
    explicit NameOnlyArguments(const char *programName)
        : name(programName)
    {
    }
    QByteArray name;
    int argc = 1;
    char *argv[2] = {name.data(), nullptr};
};

template <class Application>
class NameOnly : private NameOnlyArguments, public Application
{
public:
    explicit NameOnly(const char *programName)
        : NameOnlyArguments(programName)
        , Application(argc, argv)
    {
    }
};

} // namespace

template <class Application>
std::unique_ptr<Application> nameOnlyApplication(const char *programName)
{
    return std::make_unique<NameOnly<Application>>(programName);
}

template std::unique_ptr<QCoreApplication> nameOnlyApplication<QCoreApplication>(const char *);
template std::unique_ptr<QApplication> nameOnlyApplication<QApplication>(const char *);

std::unique_ptr<QApplication> startApplication(const char *programName, void (*installTranslations)())
{
    translateStartUp = installTranslations;
    previousHandler = qInstallMessageHandler(startUpHandler);
    auto app = nameOnlyApplication<QApplication>(programName);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &message : takeHeldBack())
        pass(message);
    return app;
}

} // namespace runtime
