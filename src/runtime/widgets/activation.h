#pragma once

class QWidget;

namespace runtime {

// Asks for `window` to take the keys again, as after a modal window over it
// has closed; on Wayland, while Qt still counts the closed window as the one
// with the keys, that is left to the compositor.
void activate(QWidget *window);

} // namespace runtime
