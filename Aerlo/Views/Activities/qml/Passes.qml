import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// How far each sweep of the calibration has come, with the note after them.
RowLayout {
    id: passes
    property var noise
    property var note

    spacing: 8
    Repeater {
        model: passes.noise.passes.length
        RowLayout {
            readonly property real done: passes.noise.passes[index]
            Layout.fillWidth: true
            spacing: 5
            Symbol {
                name: index === 0 ? "arrow.up.right" : "arrow.down.right"
                size: 9
                font.bold: true
                color: index === 0 || done > 0 ? Shapes.calibration : ActivityLook.tertiary
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: 4
                radius: 2
                color: ActivityLook.faded(ActivityLook.primary, 0.1)
                Rectangle { width: parent.width * done; height: parent.height; radius: 2; color: Shapes.calibration }
            }
        }
    }
    ActivityNote { visible: passes.note !== undefined; text: passes.note || ""; lines: 1 }
}
