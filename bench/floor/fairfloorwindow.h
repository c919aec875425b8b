#pragma once

#include <memory>

class QWidget;

// The fair floor: the floor's eleven controls at the same places, in the
// faces and sizes the program draws them with on Linux, showing the
// program's texts in the language of the locale (its own translations and
// Qt's, loaded as any translated Qt program loads them) in that language's
// direction. Nothing else of the program's: no language choice of its own,
// no icon, no state, no handlers. What start-up costs with it is what the
// design itself costs in that language.
//
// Call it once the application exists; it installs the translators, which
// the application owns.
std::unique_ptr<QWidget> makeFairFloorWindow();
