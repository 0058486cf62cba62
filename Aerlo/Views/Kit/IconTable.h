#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace aerlo {

// The app's one icon table: the symbol names the views use, mapped to glyphs of the bundled Material Design
// Icons font (Debian's fonts-materialdesignicons-webfont). A name missing from the table draws a question mark
// in a circle, so a gap shows on screen instead of an empty space.
class IconTable final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Icons)
    QML_SINGLETON
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    using QObject::QObject;

    static QString fontFamily() { return QStringLiteral("Material Design Icons"); }
    // The glyph for `symbol`; the fallback glyph for a name the table lacks.
    Q_INVOKABLE static QString glyph(const QString& symbol);
    Q_INVOKABLE static bool isMapped(const QString& symbol);
    // Symbols whose glyph is drawn with a slash over it ("fan.slash").
    Q_INVOKABLE static bool isSlashed(const QString& symbol);
};

} // namespace aerlo
