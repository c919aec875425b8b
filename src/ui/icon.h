#pragma once

#include <QIcon>

namespace ui {

// The calculator picture that both windows and the program file show.
QIcon programIcon();

} // namespace ui
