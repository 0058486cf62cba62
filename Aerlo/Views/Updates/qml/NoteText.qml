import QtQuick
import Aerlo.Kit

// A text of the notes that crossfades when its words change (a translation arriving, or the switch between
// translation and original), settling as a critically damped spring of 0.5 s does: the old words fade out, the
// new ones ease in, all within 0.75 s. Made with its first words, it shows them at once.
PanelText {
    id: label

    Behavior on text {
        enabled: label.visible
        SequentialAnimation {
            NumberAnimation { target: label; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InQuad }
            PropertyAction {}
            NumberAnimation {
                target: label
                property: "opacity"
                to: 1
                duration: 500
                easing.type: Easing.BezierSpline
                easing.bezierCurve: [0.3, 0.55, 0.05, 1, 1, 1]
            }
        }
    }
}
