#pragma once

#include <QIcon>

namespace windows {

// The calculator picture that both windows and the program file show.
QIcon programIcon();

} // namespace windows
