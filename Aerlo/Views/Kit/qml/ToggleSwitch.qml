import QtQuick
import Aerlo.Kit
import QtQuick.Templates as T

// The app's switch: a capsule track, accent-coloured while on, with a round knob that slides across. The
// label, when set, stands before it; settings rows hide it, since their title names the switch.
T.Switch {
    id: control

    implicitWidth: leftPadding + (text.length > 0 ? label.implicitWidth + spacing : 0) + track.width + rightPadding
    implicitHeight: 24
    padding: 0
    spacing: 8
    hoverEnabled: true
    Accessible.name: text

    indicator: Rectangle {
        id: track
        x: control.width - width - control.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 22
        radius: height / 2
        color: !control.enabled ? Theme.disabledFill : control.checked ? Theme.accent : Theme.switchOff
        border.color: control.enabled ? "transparent" : Theme.disabledLabel
        border.width: control.enabled ? 0 : 1
        Behavior on color { ColorAnimation { duration: 150 } }

        Rectangle {
            objectName: "knob"
            width: 18
            height: 18
            radius: 9
            anchors.verticalCenter: parent.verticalCenter
            x: control.checked ? parent.width - width - 2 : 2
            color: control.enabled ? Theme.switchKnob : Theme.disabledLabel
            border.color: Theme.glassEdge
            Behavior on x { NumberAnimation { duration: 150; easing.type: Easing.OutCubic } }
        }
    }

    // Around the track, which is what the switch looks like.
    FocusRing {
        x: track.x - 3
        y: track.y - 3
        width: track.width + 6
        height: track.height + 6
        controlRadius: track.radius
    }

    contentItem: PanelText {
        id: label
        visible: control.text.length > 0
        text: control.text
        font.pixelSize: Theme.bodySize
        color: control.enabled ? Theme.label : Theme.disabledLabel
        verticalAlignment: Text.AlignVCenter
    }
}
