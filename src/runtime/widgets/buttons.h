#pragma once

class QAbstractButton;

namespace runtime {

// Return and Enter press the button that has the focus, in any window, as
// the design's platform has it; Qt does this only in dialogs. The button
// does not become a default button: Return elsewhere in its window still
// does nothing.
void pressOnReturn(QAbstractButton *button);

} // namespace runtime
