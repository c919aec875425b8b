#pragma once

class QUrl;
class QWidget;

namespace runtime {

// Hands a web address to the desktop's handler for it. The address goes
// through no shell or command line. Where nothing takes it (no browser, no
// handler for web addresses), a box over `window` says so and gives the
// address, in a read-only box that has the focus with it selected, for the
// user to type or copy into a browser: a click that does nothing would
// look like a success.
void openWebAddress(QWidget *window, const QUrl &url);

} // namespace runtime
