#pragma once

namespace ui {

// What the program sets up once its QApplication exists and before its
// first window: its identity for the desktop.
void prepareApplication();

} // namespace ui
