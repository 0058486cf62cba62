import QtQuick

// A critically damped spring of the given response (seconds), as an eased number animation: it settles within
// 1.5 responses, starting from rest and never overshooting.
NumberAnimation {
    property real response: 0.4

    duration: 1500 * response
    easing.type: Easing.BezierSpline
    easing.bezierCurve: [0.3, 0.55, 0.05, 1, 1, 1]
}
