import QtQuick
import Aerlo.Kit

// Moves `value` to `target` the way the slider's fill and marks move (see KitLogic.glideStyle): a move too
// small to see jumps; a short one, such as a fan that speeds up a little with each refresh, glides on the
// ticks of the SpinClock, which the turning fans redraw the window on anyway; a long one glides on every frame.
QtObject {
    id: glider

    property real target: 0
    // Off (jumps only) while the user drags or scrolls, so the fill follows the pointer.
    property bool isOn: true
    property real value: 0

    readonly property int duration: 380

    // The glide on the clock's ticks: where it started and when.
    property QtObject ticking: QtObject {
        property bool active: false
        property real from: 0
        property real since: 0
    }

    function stopTicking() {
        if (!ticking.active)
            return
        ticking.active = false
        SpinClock.release()
    }

    function moveTo(next) {
        frames.stop()
        const style = isOn ? KitLogic.glideStyle(next - value) : "jump"
        if (style !== "ticks")
            stopTicking()
        if (style === "jump") {
            value = next
        } else if (style === "frames") {
            frames.from = value
            frames.to = next
            frames.start()
        } else {
            ticking.from = value
            ticking.since = SpinClock.now()
            if (!ticking.active) {
                ticking.active = true
                SpinClock.acquire()
            }
        }
    }

    onTargetChanged: moveTo(target)
    Component.onCompleted: {
        frames.stop()
        stopTicking()
        value = target
    }
    Component.onDestruction: stopTicking()

    property NumberAnimation frames: NumberAnimation {
        target: glider
        property: "value"
        duration: glider.duration
        easing.type: Easing.OutCubic
    }

    property Connections ticks: Connections {
        target: SpinClock
        enabled: glider.ticking.active
        function onTimeChanged() {
            const done = Math.min(1, (SpinClock.time - glider.ticking.since) * 1000 / glider.duration)
            const left = 1 - done
            glider.value = glider.target + (glider.ticking.from - glider.target) * left * left * left
            if (done >= 1)
                glider.stopTicking()
        }
    }
}
