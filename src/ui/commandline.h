#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace ui {

// What the command line asks for: the text to tell the user and the exit
// status, or nothing when the program is to start its window.
struct CommandLineAnswer {
    int status;
    QString text;
    bool refusal;  // a refused argument, told on the standard error
};

// The program takes --help (-h) and --version, and refuses everything
// else, Qt's own options included, naming the argument as it was typed.
// `arguments` starts with the program's name.
std::optional<CommandLineAnswer> readCommandLine(const QStringList &arguments);

} // namespace ui
