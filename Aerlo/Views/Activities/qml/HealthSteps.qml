import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// The check's steps as badges joined by lines: done, the current one ringed, and those to come faint.
RowLayout {
    id: steps
    property int step: 0
    property var symbols: ["mic.fill", "house.fill", "arrow.up.right", "arrow.down.right", "checkmark"]

    readonly property var states: Shapes.healthSteps(step, symbols.length)

    spacing: 0
    Accessible.role: Accessible.StaticText
    Accessible.name: Shapes.stepPosition(step, symbols.length)

    Repeater {
        model: steps.symbols.length
        RowLayout {
            Layout.fillWidth: index > 0
            spacing: 0
            Rectangle {
                visible: index > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 2
                color: index <= steps.step ? Shapes.health : ActivityLook.faded(ActivityLook.primary, 0.12)
            }
            Rectangle {
                readonly property int state: steps.states[index]
                Layout.preferredWidth: 21
                Layout.preferredHeight: 21
                radius: 10.5
                color: state === 0 ? Shapes.health : state === 1 ? ActivityLook.faded(Shapes.health, 0.22)
                                                               : ActivityLook.faded(ActivityLook.primary, 0.08)
                border.width: state === 1 ? 1.6 : 0
                border.color: Shapes.health
                Symbol {
                    anchors.centerIn: parent
                    name: steps.symbols[index]
                    size: 9
                    font.bold: true
                    color: parent.state === 0 ? "black" : parent.state === 1 ? Shapes.health : ActivityLook.tertiary
                }
            }
        }
    }
}
