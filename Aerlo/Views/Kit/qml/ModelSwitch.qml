import QtQuick
import Aerlo.Kit

// A switch that shows `value` and reports the user's flips through `flipped`; it goes back to showing `value`
// at once, so a change the owner refuses or defers never sticks on screen.
ToggleSwitch {
    id: control

    property bool value
    signal flipped(bool on)

    checked: value
    onToggled: {
        const on = checked
        checked = Qt.binding(() => control.value)
        control.flipped(on)
    }
}
