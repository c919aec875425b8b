#pragma once

#include "runtime/widgets/fonts.h"

#include <QStringList>

namespace ui {

// What the program sets up once its QApplication exists and before its
// first window: its identity for the desktop, and its language.
void prepareApplication();

// Makes the program speak the first of `uiLanguages` (in the desktop's
// order) that it has a translation for: its own texts and the ones Qt
// writes, for the application object that exists now, in place of any
// language installed before. English, the language of the source texts,
// where an English entry comes first or none matches.
void installTranslations(const QStringList &uiLanguages);

// Which texts the windows show in the language installed now: translated
// ones, or the design's own (English).
runtime::Texts shownTexts();

} // namespace ui
