import QtQuick
import Aerlo.Activities

// The expanded island's trailing region: the app's figure in the activity's tint, its caption on the figure's
// baseline, on one line. Held to `room`, both shrink together, to half their size, before the caption is cut.
Item {
    id: figure
    property var attributes
    property var state
    // The width the figure may take.
    property real room: Infinity

    readonly property bool captioned: state.valueLabel !== undefined
    readonly property real fullWidth: value.implicitWidth + (captioned ? line.spacing + label.implicitWidth : 0)
    readonly property real shrink: Math.max(0.5, Math.min(1, room / fullWidth))
    // Too wide even at half its size: the caption, then the value, is cut to the room.
    readonly property bool cut: room < 0.5 * fullWidth

    visible: state.value !== undefined
    implicitWidth: Math.min(room, fullWidth * shrink)
    implicitHeight: line.height * shrink
    Accessible.role: Accessible.StaticText
    Accessible.name: (state.value || "") + " " + (state.valueLabel || "")

    Row {
        id: line
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        transformOrigin: Item.Right
        scale: figure.shrink
        spacing: 5

        Text {
            id: value
            width: figure.cut ? Math.min(implicitWidth, 2 * figure.room) : implicitWidth
            text: figure.state.value || ""
            font.family: ActivityLook.fontFamily
            font.pixelSize: 27
            font.bold: true
            color: Shapes.activityTint(figure.state, figure.attributes.kind)
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
        Text {
            id: label
            objectName: "islandFigureLabel"
            visible: figure.captioned
            anchors.baseline: value.baseline
            width: figure.cut ? Math.max(0, 2 * figure.room - value.width - line.spacing) : implicitWidth
            text: figure.state.valueLabel || ""
            font.family: ActivityLook.fontFamily
            font.pixelSize: 16
            font.weight: Font.DemiBold
            color: Qt.rgba(0.92, 0.92, 0.96, 0.6)
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
