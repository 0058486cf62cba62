import QtQuick
import Aerlo.Activities

// Each fan as a ring filling with its speed, its speed in RPM under it.
Row {
    id: rings
    property var health
    property real size: 42

    spacing: 10
    Repeater {
        model: rings.health.fans.length
        Column {
            readonly property var fan: rings.health.fans[index]
            spacing: 3
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("%1 RPM").arg(fan.rpm)
            Ring {
                size: rings.size
                fill: fan.position
                lineWidth: 0.1 * rings.size
                tint: Shapes.health
                track: ActivityLook.faded(ActivityLook.primary, 0.12)
                symbolSize: 0.4 * rings.size
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Shapes.speed(fan.rpm)
                font.family: ActivityLook.fontFamily
                font.pixelSize: 10
                font.weight: Font.Medium
                color: ActivityLook.secondary
            }
        }
    }
}
