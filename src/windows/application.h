#pragma once

namespace windows {

// What the program sets up once its QApplication exists and before its
// first window: its identity for the desktop, and the design fonts.
void prepareApplication();

} // namespace windows
