#pragma once

namespace runtime {

// Gives every line edit made from now on (the program's boxes, and the one
// in each editable combo box) an accessible interface that screen readers
// read whole. Qt's own reports the text's attribute run at each offset as
// empty, from the offset to itself; Orca 43 joins such runs into a line that
// ends one character short, and reads a focused box holding "22.857" as
// "22.85 selected". Here the one run covers the whole text. Everything else
// is as Qt's own: the role, the name from the caption, the value, the caret,
// the selection, and editing through the interface. Call it before the
// first line edit is made; calling it again does nothing.
void readLineEditsWhole();

} // namespace runtime
