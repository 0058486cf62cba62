import QtQuick
import Aerlo.Activities

// The expanded island's trailing region: the app's figure in the activity's tint and its caption.
Row {
    id: figure
    property var attributes
    property var state

    visible: state.value !== undefined
    spacing: 5
    layoutDirection: Qt.RightToLeft
    Accessible.role: Accessible.StaticText
    Accessible.name: (state.value || "") + " " + (state.valueLabel || "")
    Text {
        visible: figure.state.valueLabel !== undefined
        anchors.baseline: value.baseline
        text: figure.state.valueLabel || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Qt.rgba(0.92, 0.92, 0.96, 0.6)
        textFormat: Text.PlainText
    }
    Text {
        id: value
        text: figure.state.value || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: 27
        font.bold: true
        color: Shapes.activityTint(figure.state, figure.attributes.kind)
        textFormat: Text.PlainText
    }
}
