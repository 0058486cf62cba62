pragma Singleton
import QtQuick

// One clock for every turning fan symbol. The symbols move together on its ticks, 15 a second, instead of on
// every frame the display could draw: a window whose only motion is its fans then costs little to keep open.
QtObject {
    id: clock

    readonly property int interval: 66
    // Seconds, the wall clock at the last tick.
    property real time: now()
    property int users: 0

    function now() { return Date.now() / 1000 }
    function acquire() { users += 1 }
    function release() { users = Math.max(0, users - 1) }

    property Timer ticker: Timer {
        interval: clock.interval
        repeat: true
        running: clock.users > 0
        onRunningChanged: if (running) clock.time = clock.now()
        onTriggered: clock.time = clock.now()
    }
}
