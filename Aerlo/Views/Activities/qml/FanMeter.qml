import QtQuick
import Aerlo.Activities

// The fans' level as ten rising bars and a percentage.
Row {
    id: meter
    property real fan: 0

    readonly property int lit: Shapes.fanMeterLit(fan)

    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: Shapes.percent(fan)

    Symbol { name: "fan.fill"; size: 12; color: Shapes.heat[0]; anchors.verticalCenter: parent.verticalCenter
             rightPadding: 3 }
    Repeater {
        model: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 9
            height: 6 + 1.1 * index
            radius: 1.5
            color: index < meter.lit ? Shapes.heat[0] : ActivityLook.faded(ActivityLook.primary, 0.12)
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 3
        text: Shapes.percent(meter.fan)
        font.family: ActivityLook.fontFamily
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: ActivityLook.primary
    }
}
