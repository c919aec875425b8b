#pragma once

class QLineEdit;
class QWidget;

namespace runtime {

struct Error;

// The handler for errors that no one else handled: a modal warning over the
// window the error came from. The program goes on afterwards.
//
// Where `control` is given, the user goes back there as the box closes,
// with the text of `edit` (the control's own) selected for retyping, and
// screen readers tell the window, then the control, then its text, in that
// order: the focus is moved there while the box has the keys, unheard, so
// that the window takes them back with the focus on it, and the text is
// selected once the focus has arrived. A selection made before would be
// told first.
void reportError(QWidget *window, const Error &error, QWidget *control = nullptr,
                 QLineEdit *edit = nullptr);

} // namespace runtime
