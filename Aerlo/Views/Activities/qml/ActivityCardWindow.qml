import QtQuick
import Aerlo.Activities
import QtQuick.Window

// The newest activity's card as a frameless window, shown while there is one. It stands near the top right
// corner of the screen; a host that keeps it clear of other windows moves it, or has it step aside.
Window {
    id: window
    required property ActivityFeed feed
    property bool stepsAside: false
    readonly property var activity: feed.activities.length > 0 ? feed.activities[feed.activities.length - 1] : null

    visible: activity !== null && !stepsAside
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    title: activity ? activity.title : ""
    width: 380
    height: card.implicitHeight
    x: Screen.virtualX + Screen.width - width - 24
    y: Screen.virtualY + 48

    WindowShape {
        window: window
        pieces: [{ x: 0, y: 0, width: window.width, height: window.height, radius: card.radius }]
    }

    ActivityCard {
        id: card
        anchors.fill: parent
        attributes: window.activity ? window.activity.attributes : ({ kind: "cooling", title: "" })
        state: window.activity ? window.activity.state : ({ phase: "running", headline: "", compact: "" })
        isStale: window.activity ? window.activity.stale : false
    }
}
