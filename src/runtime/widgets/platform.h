#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QCoreApplication;
class QWidget;

// What differs between the systems the program runs on, in one place: the
// build picks platform_windows.cpp or platform_unix.cpp.
namespace runtime::platform {

// The face to ask for where a design names `design`. The design's faces are
// Windows' own; elsewhere `metricCompatible` has the same widths. Where
// `scalableSuccessor` is given, the design's face is a raster one that the
// screen's scale does not suit, and the successor's face is wanted, as the
// system maps that name.
QString fontFamily(const char *design, const char *metricCompatible, const char *scalableSuccessor);

// The user's languages for messages, in the desktop's order. On Linux,
// LANGUAGE counts only where the messages locale is not C or POSIX, as the
// C library has it: people set LC_ALL=C to get English.
QStringList uiLanguages();

// Whether an address that Qt took to open went nowhere after all. Qt on
// Wayland answers yes before it looks for a program to open it with (it
// first asks the compositor for an activation token), so there the answer
// alone says nothing.
bool webAddressWentNowhere();

// Whether a command-line argument asks for help the way the system's own
// programs take it, besides --help: "/?" on Windows.
bool isHelpHabit(const QString &argument);

// The application object that the command line's answer is made and told
// in, given the program's name alone: one without a display where the
// answer goes to a console, and one that can show a message box where it
// goes in one. Translations installed on it reach both the answer and what
// Qt writes around it.
std::unique_ptr<QCoreApplication> commandLineApplication(const char *programName);

// Tells the user the command line's answer, in the application that
// commandLineApplication made: on the standard output, or on the standard
// error for a refusal; where a program has no console (on Windows: started
// from the desktop rather than typed in a console), in a message box.
void tellUser(const QString &text, bool refusal);

// Tells screen readers `text` once more, by what the system's accessibility
// bridge passes on as a notification, on behalf of `source`, which has just
// shown it; the focus stays where it is. For Qt before 6.8, which has no
// announcements: on Windows, Qt's UI Automation bridge turns no change of a
// widget into a notification by itself; on Linux, the notification
// widget's showing is what AT-SPI screen readers speak, and nothing more is
// sent.
void tellScreenReaders(QWidget *source, const QString &text);

} // namespace runtime::platform
