import QtQuick
import Aerlo.Activities

// The title row: the phase's symbol and the activity's (or the cooling card's) title, in the activity's tint,
// a darker shade of it on a light background.
Row {
    property var attributes
    property var state

    readonly property color tint: Shapes.titleColor(state, attributes.kind, ActivityLook.dark)

    spacing: 5
    Symbol { name: Shapes.titleSymbol(parent.state, parent.attributes.kind); size: 12; color: parent.tint
             anchors.verticalCenter: parent.verticalCenter }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: Shapes.titleText(parent.attributes, parent.state)
        font.family: ActivityLook.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: parent.tint
        maximumLineCount: 1
        textFormat: Text.PlainText
    }
}
