#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QStringList>

#include <memory>

class QApplication;
class QCoreApplication;

namespace runtime {

// How a command line that takes only the given options reads. Every other
// argument is refused, Qt's own options included: the first one, as typed
// ("--bogus", "-x", a file name; an option given a value, without it). The
// system's own way of asking for help (Windows' "/?") reads as --help.
// `arguments` starts with the program's name.
struct CommandLineReading {
    enum class Refusal { None, UnknownOption, UnexpectedValue, UnexpectedArgument };
    Refusal refusal = Refusal::None;
    QString argument;  // the refused argument, as typed
    QStringList given; // the first name of each option given, where none is refused
};
CommandLineReading readArguments(const QStringList &arguments, const QList<QCommandLineOption> &options);

// An application object of the given kind (QCoreApplication or
// QApplication), given the program's name alone so that none of Qt's own
// options take effect. Qt keeps the argument count and list it is made
// with, and reads them again later (QCoreApplication::arguments()): the
// object holds them, made anew for each, and the caller's buffer may go.
template <class Application>
std::unique_ptr<Application> nameOnlyApplication(const char *programName);

// The application object, given the program's name alone so that none of
// Qt's own options take effect; the name is copied, and the caller's buffer
// may go. Where no display can be reached it says so on the standard error,
// in the language `installTranslations` installs on the application object
// (as it is being made) where given, and where Qt cannot start for another
// reason it passes Qt's own on; either ends the program with status 1. The
// messages held back while Qt starts pass on afterwards with their category
// and context.
std::unique_ptr<QApplication> startApplication(const char *programName, void (*installTranslations)() = nullptr);

} // namespace runtime
