/*
 * Passes symbol queries unchanged to the desktop platform's glyph functions, so the table itself
 * lives there.
 */
#include "Views/Kit/IconTable.h"

#include "Platform/Desktop/SymbolGlyphs.h"

namespace aerlo {

QString IconTable::glyph(const QString& symbol) { return symbolGlyph(symbol); }

bool IconTable::isMapped(const QString& symbol) { return isSymbolMapped(symbol); }

bool IconTable::isSlashed(const QString& symbol) { return isSymbolSlashed(symbol); }

} // namespace aerlo
