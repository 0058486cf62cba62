import QtQuick

// Keeps the control that the keyboard moves to in sight: when the window's focus lands inside `within`, which
// `flickable` scrolls, it scrolls just far enough to show that control with its focus ring.
Item {
    id: scroller

    property Flickable flickable
    property Item within
    // Room kept beyond the control's edges: its focus ring and a little air.
    property real margin: 8

    // Draws nothing and takes no room, wherever it is placed.
    visible: false

    function reveal(item) {
        if (!item || !flickable || !within || !flickable.visible)
            return
        let inside = false
        for (let up = item.parent; up && !inside; up = up.parent)
            inside = up === within
        if (!inside)
            return
        const top = item.mapToItem(flickable.contentItem, 0, 0).y - margin
        const bottom = top + item.height + 2 * margin
        const lowest = Math.max(0, flickable.contentHeight - flickable.height)
        if (top < flickable.contentY)
            flickable.contentY = Math.max(0, top)
        else if (bottom > flickable.contentY + flickable.height)
            flickable.contentY = Math.min(lowest, bottom - flickable.height)
    }

    Connections {
        target: scroller.Window.window
        function onActiveFocusItemChanged() { scroller.reveal(scroller.Window.activeFocusItem) }
    }
}
