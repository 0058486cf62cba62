import QtQuick
import Aerlo.Activities
import QtQuick.Window

// The newest activity's card as a frameless window near the top right corner of the screen, shown while there is
// one. A host with another window in that corner moves it down by `top`, where its upper edge stands.
Window {
    id: window
    required property ActivityFeed feed
    property int top: Screen.virtualY + 48
    readonly property var activity: feed.activities.length > 0 ? feed.activities[feed.activities.length - 1] : null

    visible: activity !== null
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    title: activity ? activity.title : ""
    width: 380
    height: card.implicitHeight
    x: Screen.virtualX + Screen.width - width - 24
    y: top

    ActivityCard {
        id: card
        anchors.fill: parent
        attributes: window.activity ? window.activity.attributes : ({ kind: "cooling", title: "" })
        state: window.activity ? window.activity.state : ({ phase: "running", headline: "", compact: "" })
        isStale: window.activity ? window.activity.stale : false
    }
}
