import QtQuick
import Aerlo.Activities

// A symbol of the icon font by its name.
Text {
    property string name
    property real size: 12

    text: Shapes.glyph(name)
    font.family: Shapes.symbolFont
    font.pixelSize: size
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    Accessible.ignored: true
}
