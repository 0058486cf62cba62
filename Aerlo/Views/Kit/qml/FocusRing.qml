import QtQuick

// The keyboard focus ring: drawn around its control (its parent) while the keyboard brought focus there, so
// the control that Space or Return would press is always in sight. Pointer clicks draw none.
Rectangle {
    objectName: "focusRing"

    // The corner radius of the control's own shape.
    property real controlRadius: 0

    readonly property Item control: parent
    x: -3
    y: -3
    z: 10
    width: control ? control.width + 6 : 0
    height: control ? control.height + 6 : 0
    radius: controlRadius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.focusRing
    visible: control !== null && control.visualFocus === true && control.enabled
}
