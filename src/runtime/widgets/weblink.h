#pragma once

class QUrl;

namespace runtime {

// Hands a web address to the desktop's handler for it. The address goes
// through no shell or command line; a failure is silent, as nothing the
// user could do about it would change.
void openWebAddress(const QUrl &url);

} // namespace runtime
