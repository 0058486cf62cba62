import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

RowLayout {
    id: bar
    property real progress: 0
    property color tint
    property var note

    spacing: 12
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: 11
        radius: 5.5
        color: Qt.rgba(1, 1, 1, 0.14)
        Rectangle { height: parent.height; radius: 5.5; color: bar.tint
                    width: Math.max(11, parent.width * Math.min(Math.max(bar.progress, 0), 1)) }
    }
    Text {
        visible: bar.note !== undefined
        text: bar.note || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Qt.rgba(0.92, 0.92, 0.96, 0.6)
        textFormat: Text.PlainText
    }
}
