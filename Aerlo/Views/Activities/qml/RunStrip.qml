import QtQuick
import Aerlo.Activities

// One group's runs as equal cells: a pale track in the setup's colour filled from the leading edge.
Row {
    id: strip
    property var runs: []
    property real gap: 3
    property real trackOpacity: 0.25

    spacing: gap
    Repeater {
        model: strip.runs.length
        Rectangle {
            readonly property var run: strip.runs[index]
            width: (strip.width - strip.gap * Math.max(strip.runs.length - 1, 0)) / Math.max(strip.runs.length, 1)
            height: strip.height
            radius: height / 2
            color: ActivityLook.faded(run.color, strip.trackOpacity)
            clip: true
            Rectangle {
                width: parent.width * run.fill
                height: parent.height
                radius: parent.radius
                color: run.color
            }
        }
    }
}
