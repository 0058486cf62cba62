import QtQuick
import Aerlo.Widget

// A symbol of the shared icon table, at `size` pixels.
Text {
    property string name
    property real size: 13

    text: Symbols.glyph(name)
    font.family: Symbols.fontFamily
    font.pixelSize: size
    color: WidgetTheme.label
    renderType: Text.QtRendering
    Accessible.ignored: true
}
