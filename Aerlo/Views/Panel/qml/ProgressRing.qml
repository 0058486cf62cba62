import QtQuick
import Aerlo.Kit
import QtQuick.Shapes

// A small indeterminate progress indicator; it turns only while it is shown.
Item {
    id: ring

    readonly property bool isTurning: turn.running

    implicitWidth: 20
    implicitHeight: 20

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4
        ShapePath {
            strokeColor: Theme.secondaryLabel
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc { centerX: 10; centerY: 10; radiusX: 8; radiusY: 8; startAngle: 0; sweepAngle: 270 }
        }
        RotationAnimator on rotation {
            id: turn
            running: ring.visible && ring.Window.window !== null && ring.Window.window.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
