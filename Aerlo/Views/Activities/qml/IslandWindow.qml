import QtQuick
import Aerlo.Activities
import QtQuick.Window

// The island at the top centre of the screen: compact for the newest activity (a second one beside it in its
// minimal form), expanded while the pointer rests on it. A host has it step aside while a window it must not
// cover stands there.
Window {
    id: window
    required property ActivityFeed feed
    property bool stepsAside: false
    readonly property var activities: feed.activities

    readonly property var newest: activities.length > 0 ? activities[activities.length - 1] : null
    readonly property var other: activities.length > 1 ? activities[activities.length - 2] : null

    visible: newest !== null && !stepsAside
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    title: "Aerlo"
    // From the islands themselves, not the row: a row lays out only in a window that draws, and a window of no
    // size never draws.
    width: main.width + (second.visible ? row.spacing + second.width : 0)
    height: Math.max(main.height, second.visible ? second.height : 0)
    x: Screen.virtualX + (Screen.width - width) / 2
    y: Screen.virtualY + 6

    WindowShape {
        window: window
        pieces: [
            { x: main.x, y: main.y, width: main.width, height: main.height, radius: main.radius },
            { x: second.x, y: second.y, width: second.visible ? second.width : 0, height: second.height,
              radius: second.radius }
        ]
    }

    Row {
        id: row
        spacing: 8
        ActivityIsland {
            id: main
            objectName: "mainIsland"
            visible: window.newest !== null
            attributes: window.newest ? window.newest.attributes : ({ kind: "cooling", title: "" })
            state: window.newest ? window.newest.state : ({ phase: "running", headline: "", compact: "" })
            isStale: window.newest ? window.newest.stale : false
            expanded: hover.hovered
            width: implicitWidth
            height: implicitHeight
            HoverHandler { id: hover }
            onOpenRequested: window.feed.openApp()
        }
        ActivityIsland {
            id: second
            visible: window.other !== null && !main.expanded
            minimal: true
            attributes: window.other ? window.other.attributes : ({ kind: "cooling", title: "" })
            state: window.other ? window.other.state : ({ phase: "running", headline: "", compact: "" })
            isStale: window.other ? window.other.stale : false
            width: implicitWidth
            height: implicitHeight
            onOpenRequested: window.feed.openApp()
        }
    }
}
