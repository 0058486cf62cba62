import QtQuick
import Aerlo.Kit

// A stepper: minus and plus in one capsule. It never writes its own value: `stepped` reports the value one step
// away, kept within `from` and `to`, and the owner hands the stored value back. One keyboard stop: the arrow
// keys step down and up.
Rectangle {
    id: stepper

    property int value
    property int from
    property int to
    property int stepSize: 1

    signal stepped(int value)

    function stepBy(direction) {
        const target = Math.min(to, Math.max(from, value + direction * stepSize))
        if (target !== value) stepped(target)
    }

    implicitWidth: 48
    implicitHeight: 22
    radius: 6
    color: Theme.glass
    border.color: Theme.glassEdge
    Accessible.role: Accessible.SpinBox
    Accessible.onIncreaseAction: stepBy(1)
    Accessible.onDecreaseAction: stepBy(-1)

    readonly property bool visualFocus: activeFocus
    activeFocusOnTab: true
    Keys.onDownPressed: stepBy(-1)
    Keys.onLeftPressed: stepBy(-1)
    Keys.onUpPressed: stepBy(1)
    Keys.onRightPressed: stepBy(1)
    FocusRing { controlRadius: stepper.radius }

    component Half: Item {
        property int direction
        readonly property bool canStep: direction < 0 ? stepper.value > stepper.from : stepper.value < stepper.to
        width: stepper.width / 2
        height: stepper.height
        PanelText {
            anchors.centerIn: parent
            text: parent.direction < 0 ? "−" : "+"
            color: parent.canStep ? Theme.label : Theme.tertiaryLabel
            font.pixelSize: 14
        }
        MouseArea {
            anchors.fill: parent
            onClicked: stepper.stepBy(parent.direction)
        }
    }

    Half { objectName: stepper.objectName + "_down"; direction: -1 }
    Half { objectName: stepper.objectName + "_up"; x: stepper.width / 2; direction: 1 }
    Rectangle {
        x: stepper.width / 2
        y: 4
        width: 1
        height: stepper.height - 8
        color: Theme.separator
    }
}
