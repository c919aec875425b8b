#pragma once

class QWidget;

namespace runtime {

struct Error;

// The handler for errors that no one else handled: a modal warning over the
// window the error came from. The program goes on afterwards.
void reportError(QWidget *window, const Error &error);

} // namespace runtime
