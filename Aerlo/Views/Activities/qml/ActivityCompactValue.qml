import QtQuick
import Aerlo.Activities

// The compact island's trailing text, in the activity's tint.
Text {
    property var attributes
    property var state

    visible: state.compact !== ""
    text: state.compact
    font.family: ActivityLook.fontFamily
    font.pixelSize: 16
    font.bold: true
    color: Shapes.activityTint(state, attributes.kind)
    textFormat: Text.PlainText
}
