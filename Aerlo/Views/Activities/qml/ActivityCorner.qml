import QtQuick
import Aerlo.Activities

// The card's figure in its top right corner, with its caption under it.
Column {
    id: corner
    property var state

    visible: state.value !== undefined
    spacing: -2
    Text {
        anchors.right: parent.right
        text: corner.state.value || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: 26
        font.weight: Font.DemiBold
        color: corner.state.phase === "finished" ? Shapes.green : ActivityLook.primary
        textFormat: Text.PlainText
    }
    Text {
        anchors.right: parent.right
        visible: corner.state.valueLabel !== undefined
        text: corner.state.valueLabel || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: 10
        font.weight: Font.Medium
        color: ActivityLook.secondary
        textFormat: Text.PlainText
    }
}
