#pragma once

#include "window_layout.h"

#include <QFont>

namespace zopi {

// The layouts ask for this face by name.
inline const QString layoutFontFamily = QStringLiteral("ＭＳ Ｐゴシック");

// Maps the layouts' face onto IPA P Gothic, which has the same metrics, or else onto any
// installed Japanese face. Call once, after the application object exists.
void installLayoutFontSubstitution();

// True where the platform lists the installed fonts and none of them covers Japanese.
bool japaneseFontMissing();

// Without a Japanese font every text of the game is drawn as empty boxes, and nobody would know
// why: this says so on standard error and, for a desktop user who never sees that, in a box in
// English. Does nothing unless japaneseFontMissing().
void tellOfMissingJapaneseFont();

// The layouts' face at the given size, scaled from 96 dots per inch by `scale`.
QFont layoutFont(const Font& font, double scale);

// The desktop's default font, with a Japanese face behind it for the glyphs it lacks.
QFont defaultJapaneseFont();

} // namespace zopi
