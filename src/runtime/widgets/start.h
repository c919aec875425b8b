#pragma once

#include <QStringList>

#include <memory>
#include <optional>

class QApplication;

namespace runtime {

// What the command line asks for: the text to tell the user and the exit
// status, or nothing when the program is to start its window.
struct CommandLineAnswer {
    int status;
    QString text;
    bool refusal;  // a refused argument, told on the standard error
};

// The program takes --help and --version, and refuses everything else,
// Qt's own options included. `arguments` starts with the program's name.
std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments);

// An argument list of the program's name alone, for an application object,
// which keeps argc and argv for its whole life and reads them again later
// (QCoreApplication::arguments()): they live here, set anew on every call,
// and the caller's buffer may go.
struct NameOnlyArguments {
    int &argc;
    char **argv;
};
NameOnlyArguments nameOnlyArguments(const char *programName);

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
