import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// One speed ring per fan with its speed beside it.
RowLayout {
    id: fans
    property var health

    readonly property real ring: health.fans.length > 2 ? 48 : 70

    spacing: 10
    Repeater {
        model: fans.health.fans.length
        RowLayout {
            readonly property var fan: fans.health.fans[index]
            Layout.fillWidth: true
            spacing: 11
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("%1 RPM").arg(Shapes.speed(fan.rpm))
            Ring {
                size: fans.ring; fill: fan.position; lineWidth: 8; inset: 4
                tint: Shapes.health; track: Qt.rgba(1, 1, 1, 0.14); symbolSize: 0.42 * fans.ring
            }
            Column {
                spacing: -1
                Text { text: Shapes.speed(fan.rpm); font.family: ActivityLook.fontFamily; font.pixelSize: 28
                       font.weight: Font.DemiBold; color: "white" }
                //: The unit under a fan's speed.
                Text { text: qsTr("RPM"); font.family: ActivityLook.fontFamily; font.pixelSize: 16; font.weight: Font.Medium
                       color: Qt.rgba(0.92, 0.92, 0.96, 0.6) }
            }
        }
    }
}
