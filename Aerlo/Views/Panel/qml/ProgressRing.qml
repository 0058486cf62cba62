import QtQuick
import Aerlo.Kit
import QtQuick.Shapes

// A small indeterminate progress indicator, a turn every 0.9 s while it is shown in a shown window. The shared
// SpinClock turns it, as it turns the fan symbols: an animator would keep a proxy ticking on the main thread
// every frame for as long as it ran, the window hidden or not.
Item {
    id: ring

    readonly property bool isShown: visible && Window.window !== null && Window.window.visible
    readonly property bool isTurning: isShown

    implicitWidth: 20
    implicitHeight: 20

    onIsShownChanged: SpinClock.turn(arc, isShown ? 1 / 0.9 : 0)
    Component.onCompleted: SpinClock.turn(arc, isShown ? 1 / 0.9 : 0)
    Component.onDestruction: SpinClock.turn(arc, 0)

    Shape {
        id: arc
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
    }
}
