import QtQuick
import Aerlo.Kit

// A symbol from the app's icon table, drawn in `color` at `size` pixels. An unmapped name shows the table's
// fallback glyph.
Item {
    id: icon

    property string name
    property color color: Theme.label
    property real size: 15

    implicitWidth: size
    implicitHeight: size

    Text {
        anchors.centerIn: parent
        text: Icons.glyph(icon.name)
        color: icon.color
        font.family: Icons.fontFamily
        font.pixelSize: icon.size
        renderType: Text.QtRendering
    }

    Rectangle {
        visible: Icons.isSlashed(icon.name)
        anchors.centerIn: parent
        width: icon.size * 1.25
        height: Math.max(1.5, icon.size / 9)
        radius: height / 2
        rotation: 45
        color: icon.color
    }
}
