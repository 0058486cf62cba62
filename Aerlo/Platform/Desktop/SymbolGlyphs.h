#pragma once

#include <QString>

namespace aerlo {

// The one icon table of the app and the widget: the symbol names the views use, mapped to glyphs of the
// Material Design Icons font (Debian's fonts-materialdesignicons-webfont). A name missing from the table draws
// a question mark in a circle, so a gap shows on screen instead of an empty space.
inline QString symbolFontFamily() { return QStringLiteral("Material Design Icons"); }
// The glyph for `symbol`; the fallback glyph for a name the table lacks.
QString symbolGlyph(const QString& symbol);
bool isSymbolMapped(const QString& symbol);
// Symbols whose glyph is drawn with a slash over it ("fan.slash").
bool isSymbolSlashed(const QString& symbol);

} // namespace aerlo
