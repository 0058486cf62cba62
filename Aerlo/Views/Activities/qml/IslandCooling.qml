import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// The temperature with its source, the fan level, and a heat scale with the target and the current position.
ColumnLayout {
    id: cooling
    property var reading
    property real bar: 20

    spacing: 6
    RowLayout {
        Layout.fillWidth: true
        spacing: 12
        Column {
            Layout.fillWidth: true
            spacing: -4
            Text { text: cooling.reading.temperature; font.family: ActivityLook.fontFamily; font.pixelSize: 62
                   font.bold: true; color: "white"; textFormat: Text.PlainText }
            Text { text: cooling.reading.source; font.family: ActivityLook.fontFamily; font.pixelSize: 16
                   font.weight: Font.Medium; color: Qt.rgba(0.92, 0.92, 0.96, 0.6); textFormat: Text.PlainText }
        }
        Ring {
            visible: cooling.reading.fan !== undefined
            size: 70; fill: cooling.reading.fan || 0; lineWidth: 8; inset: 4
            tint: Shapes.heat[0]; track: Qt.rgba(1, 1, 1, 0.14); symbolSize: 28
        }
        Text {
            visible: cooling.reading.fan !== undefined
            text: Shapes.percent(cooling.reading.fan || 0)
            font.family: ActivityLook.fontFamily; font.pixelSize: 28; font.weight: Font.DemiBold
            color: "white"
        }
    }
    Item {
        id: scale
        Layout.fillWidth: true
        Layout.preferredHeight: 50
        Accessible.ignored: true
        readonly property real barY: height - cooling.bar / 2 - 4
        Rectangle {
            width: parent.width; height: cooling.bar; radius: cooling.bar / 2
            y: scale.barY - cooling.bar / 2
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Shapes.heat[0] }
                GradientStop { position: 1 / 3; color: Shapes.heat[1] }
                GradientStop { position: 2 / 3; color: Shapes.heat[2] }
                GradientStop { position: 1; color: Shapes.heat[3] }
            }
        }
        Rectangle {
            width: 4; height: cooling.bar + 12
            x: Shapes.scaleX(cooling.reading.target, scale.width, cooling.bar) - 2
            y: scale.barY - 6 - height / 2
            color: "white"
        }
        Text {
            text: cooling.reading.targetText
            font.family: ActivityLook.fontFamily; font.pixelSize: 16; font.weight: Font.DemiBold
            color: Qt.rgba(1, 1, 1, 0.75)
            x: Shapes.scaleX(cooling.reading.target, scale.width, cooling.bar) - width / 2
            y: scale.barY - cooling.bar / 2 - 22 - height / 2
        }
        Rectangle {
            width: cooling.bar + 8; height: width; radius: width / 2
            x: Shapes.scaleX(cooling.reading.position, scale.width, cooling.bar) - width / 2
            y: scale.barY - height / 2
            color: "white"
            border.width: 3
            border.color: Qt.rgba(0, 0, 0, 0.4)
        }
    }
}
