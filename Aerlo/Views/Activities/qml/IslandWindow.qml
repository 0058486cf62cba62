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
    // Where the closed islands stand, open or not: what a host keeps clear, so opening never has it step aside.
    readonly property rect closedGeometry: centred(main.closedWidth + (other !== null ? row.spacing + second.closedWidth : 0),
                                                   main.closedHeight)
    // From the islands themselves, not the row: a row lays out only in a window that draws, and a window of no
    // size never draws. Never from the window's own size, which follows the window manager's answers: one that
    // answers an earlier request late would have a binding on it ask for a stale size again.
    readonly property rect place: centred(main.width + (second.visible ? row.spacing + second.width : 0),
                                          Math.max(main.height, second.visible ? second.height : 0))
    // Opening, the window first grows where it stands and moves once the window manager has it so: grown and
    // moved in one step, it stands a moment at its new place at its old size, off the pointer that opened it,
    // which closes it again. Closing, it takes back its closed place and size in one request.
    onPlaceChanged: {
        if (place.width > width || place.height > height)
            setGeometry(x, y, Math.max(width, place.width), Math.max(height, place.height));
        else
            settle();
    }
    // Also at each answer of the window manager: a late answer to an earlier request leaves the window at a size
    // it no longer has. Always the whole place in one request, never one side beside the others' last answer.
    onXChanged: settle()
    onYChanged: settle()
    onWidthChanged: settle()
    onHeightChanged: settle()
    Component.onCompleted: settle()

    function settle() {
        if (x !== place.x || y !== place.y || width !== place.width || height !== place.height)
            setGeometry(place.x, place.y, place.width, place.height);
    }

    // A rectangle of whole pixels holding `width` by `height`, centred at the top of the screen.
    function centred(width, height) {
        const w = Math.ceil(width);
        return Qt.rect(Screen.virtualX + Math.floor((Screen.width - w) / 2), Screen.virtualY + 6, w, Math.ceil(height));
    }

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
