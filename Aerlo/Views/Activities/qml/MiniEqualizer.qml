import QtQuick
import Aerlo.Activities

// A running calibration where only a glyph fits: bars lit up to the progress.
Item {
    id: mini
    property real progress: 0
    property real size: 23
    property var heights: [0.28, 0.46, 0.64, 0.5, 0.3]

    readonly property var lit: Shapes.miniEqualizerLit(heights.length, progress)

    width: size; height: size
    Row {
        anchors.centerIn: parent
        spacing: 0.055 * mini.size
        Repeater {
            model: mini.heights.length
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 0.085 * mini.size
                height: mini.heights[index] * mini.size
                radius: width / 2
                color: mini.lit[index] ? Shapes.calibration : ActivityLook.faded(Shapes.gray, 0.45)
                gradient: mini.lit[index] ? litGradient : null
            }
        }
    }
    Gradient {
        id: litGradient
        GradientStop { position: 0; color: Shapes.calibration }
        GradientStop { position: 1; color: Shapes.violet }
    }
}
