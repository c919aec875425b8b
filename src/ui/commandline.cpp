/*
 * Turns the arguments into an answer for the caller to show, or into nothing when the window is to
 * open. The two options are declared first, runtime::readArguments sorts the arguments against
 * them, and its reading is then checked in order: refusal, help, version.
 */
#include "ui/commandline.h"

#include "appinfo.h"
#include "runtime/widgets/start.h"

#include <QCoreApplication>

namespace ui {

namespace {

// The command line's texts, in the program's language where it has a
// translation.
struct CommandLine {
    // Gives the struct a static tr() with the context ui::CommandLine, which the free function
    // below borrows.
    Q_DECLARE_TR_FUNCTIONS(ui::CommandLine)
};

} // namespace

std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments)
{
    using Refusal = runtime::CommandLineReading::Refusal;
    const QString program = QString::fromLatin1(appinfo::executable);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  CommandLine::tr("Show this help and exit."));
    const QCommandLineOption version(QStringLiteral("version"), CommandLine::tr("Show the version and exit."));
    const runtime::CommandLineReading reading = runtime::readArguments(arguments, {help, version});

    // Qt's own words for a refusal would come in Qt's translations, in
    // another style than the program's: the program says them itself.
    const auto refuse = [&program](const QString &why) {
        // The two-argument arg() fills both %1 and %2 in one pass, so a "%1" that the user typed,
        // carried in `why`, stays as typed. Status 2 tells a refusal from the 0 of help and
        // version.
        return CommandLineAnswer{2, CommandLine::tr("%1: %2 Try '%1 --help'.").arg(program, why), true};
    };
    switch (reading.refusal) {
    case Refusal::UnknownOption:
        return refuse(CommandLine::tr("Unknown option '%1'.").arg(reading.argument));
    case Refusal::UnexpectedValue:
        return refuse(CommandLine::tr("Unexpected value after '%1'.").arg(reading.argument));
    case Refusal::UnexpectedArgument:
        return refuse(CommandLine::tr("Unexpected argument '%1'.").arg(reading.argument));
    case Refusal::None:
        break;
    }
    // Looked up by the option's first name, "h". Tested before version, so help wins when both are
    // given.
    if (reading.given.contains(help.names().first())) {
        return CommandLineAnswer{0,
                                 CommandLine::tr("Usage: %1 [--help | --version]\n"
                                                 "Opens a window that works out a body mass index "
                                                 "from a weight and a height.")
                                     .arg(program),
                                 false};
    }
    if (reading.given.contains(version.names().first())) {
        return CommandLineAnswer{
            0, QStringLiteral("%1 %2").arg(QLatin1String(appinfo::name), QLatin1String(appinfo::version)), false};
    }
    return std::nullopt;
}

} // namespace ui
