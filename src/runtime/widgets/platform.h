#pragma once

#include <QString>

// What differs between the systems the program runs on, in one place: the
// build picks platform_windows.cpp or platform_unix.cpp.
namespace runtime::platform {

// The face to ask for where a design names `design`. The design's faces are
// Windows' own; elsewhere `metricCompatible` has the same widths.
QString fontFamily(const char *design, const char *metricCompatible);

// Whether a command-line argument asks for help the way the system's own
// programs take it, besides --help: "/?" on Windows.
bool isHelpHabit(const QString &argument);

// Tells the user the command line's answer: on the standard output, or on
// the standard error for a refusal; where a program has no console, in a
// message box.
void tellUser(const QString &text, bool refusal);

} // namespace runtime::platform
