#pragma once

#include <memory>

class QWidget;

// The least Qt Widgets window with the calculator's eleven controls at the
// same places and with the same texts: no icon, no fonts of its own, no
// state, no handlers. What start-up costs with it is the toolkit's own cost.
std::unique_ptr<QWidget> makeFloorWindow();
