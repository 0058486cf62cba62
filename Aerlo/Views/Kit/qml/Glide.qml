import QtQuick
import Aerlo.Kit

// How the slider's fill and marks move to a new value: a glide as long as the move can be seen (see
// KitLogic.glideDuration), a jump when it cannot, so a reading that drifts a little each refresh does not
// redraw the window for a third of a second every time.
Behavior {
    id: glide

    // Off while the user drags or scrolls: the fill follows the pointer at once.
    property bool isOn: true
    property int duration: 0

    enabled: isOn && duration > 0
    // Decided as each new value arrives, from where the property is now (mid-glide included).
    onTargetValueChanged: duration = KitLogic.glideDuration(targetValue - targetProperty.object[targetProperty.name])

    NumberAnimation { duration: glide.duration; easing.type: Easing.OutCubic }
}
