#pragma once

#include "Platform/Desktop/SymbolGlyphs.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The symbols of the widget's views, from the same table as the app's.
class WidgetSymbols final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Symbols)
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    using QObject::QObject;
    static QString fontFamily() { return symbolFontFamily(); }
    Q_INVOKABLE static QString glyph(const QString& symbol) { return symbolGlyph(symbol); }
};

} // namespace aerlo
