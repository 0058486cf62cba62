import QtQuick
import Aerlo.Activities
import QtQuick.Window

// The activities' cards as a frameless window near the top right corner of the screen, shown while there is one:
// the newest on top, and below it the one still on screen beside it (a finished calibration's card while cooling
// runs). A host that keeps it clear of other windows moves it, or has it step aside.
Window {
    id: window
    required property ActivityFeed feed
    property bool stepsAside: false
    // The desktop's light or dark preference, as the host reads it; the cards (not the island) follow it.
    property bool dark: false
    readonly property var activities: feed.activities.slice().reverse()
    readonly property var activity: activities.length > 0 ? activities[0] : null

    visible: activity !== null && !stepsAside
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
    color: "transparent"
    title: activity ? activity.title : ""
    width: 380
    height: Math.max(cards.implicitHeight, 1)
    x: Screen.virtualX + Screen.width - width - 24
    y: Screen.virtualY + 48

    // One rounded piece per card, so the gap between them shows the desktop too.
    WindowShape {
        window: window
        pieceParent: cards
        pieceName: "activityCard"
    }

    Binding {
        target: ActivityLook
        property: "dark"
        value: window.dark
    }

    Column {
        id: cards
        width: window.width
        spacing: 10
        Repeater {
            model: window.activities
            ActivityCard {
                required property var modelData
                objectName: "activityCard"
                width: cards.width
                height: implicitHeight
                attributes: modelData.attributes
                state: modelData.state
                isStale: modelData.stale
                onOpenRequested: window.feed.openApp()
            }
        }
    }
}
