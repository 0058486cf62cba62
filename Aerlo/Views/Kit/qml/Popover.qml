import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Aerlo.Kit

// A popover: a `Popup` (so `open`, `close`, `opened` and `closed` stay a popup's) shown in a borderless window of
// its own that hangs from `target` with its arrow pointing at it, below it when the screen has room there, else
// above (`KitLogic.popoverPlace`). So it may stand past the edge of the window that holds its target, yet stays
// whole on the screen. It takes the keyboard as it opens; Escape, turning to another window (the target's own
// among them), a click outside it or closing the target's window closes it. A click on the target's window that
// closes it is used up there, so it opens no menu and presses no button, unless `passesClickAt` lets it through.
Popup {
    id: popover

    // The item it points at.
    property Item target
    readonly property real arrow: 7
    readonly property real cornerRadius: 12
    // Where it hangs, worked out as it opens and again whenever its size changes.
    property bool below: true
    property real arrowX: width / 2
    readonly property QtObject owner: target ? target.Window.window : null
    // The window whose clicks close it.
    property QtObject clicksHeard: null
    // Given the x and y of a click on the target's window, whether the click still reaches the window after
    // closing the popover (a control that opens a popover of its own); none passes when unset.
    property var passesClickAt: null
    // The popover's window has had the keyboard since it opened.
    property bool hadKeyboard: false

    // The list the target scrolls in, if any: the popover follows it.
    readonly property Item scroller: {
        for (let up = target ? target.parent : null; up; up = up.parent)
            if (up instanceof Flickable) return up
        return null
    }

    parent: host.contentItem
    x: 0
    y: below ? arrow : 0
    focus: true
    modal: false
    dim: false
    closePolicy: Popup.CloseOnEscape

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: popover.cornerRadius
            color: Theme.popoverBackground
            border.color: Theme.glassEdge
        }
        // The arrow, a square turned on its corner whose far half covers the body's edge.
        Rectangle {
            width: popover.arrow * Math.SQRT2
            height: width
            rotation: 45
            x: popover.arrowX - width / 2
            y: popover.below ? -height / 2 : parent.height - height / 2
            color: Theme.popoverBackground
            border.color: Theme.glassEdge
            z: -1
        }
        Rectangle {
            width: 2 * popover.arrow + 2
            height: popover.arrow
            x: popover.arrowX - width / 2
            y: popover.below ? 1 : parent.height - height - 1
            color: Theme.popoverBackground
        }
    }

    onVisibleChanged: present()
    onImplicitHeightChanged: if (host.visible) place()
    onWidthChanged: if (host.visible) place()

    function present() {
        if (visible && owner && clicksHeard !== owner) {
            clicksHeard = owner
            KitLogic.onClicks(owner, popover, (x, y) => {
                if (!host.visible) return false
                const passes = popover.passesClickAt ? popover.passesClickAt(x, y) : false
                popover.close()
                return !passes
            })
        }
        if (visible && owner) {
            hadKeyboard = false
            host.transientParent = owner
            place()
            KitLogic.keepOutOfTaskbar(host)
            host.show()
            host.raise()
            host.requestActivate()
        } else if (!visible && host.visible) {
            // The keyboard goes back to the window the popover came from, unless the user turned to another one.
            const handBack = host.active && owner && owner.visible
            host.hide()
            if (handBack) owner.requestActivate()
        }
    }
    function place() {
        const place = KitLogic.popoverPlace(target, Qt.size(width, implicitHeight), arrow, cornerRadius)
        below = place.below
        arrowX = place.arrowX
        host.width = Math.ceil(width)
        host.height = Math.ceil(implicitHeight + arrow)
        host.x = place.x
        host.y = place.y
        KitLogic.shapePopover(host, cornerRadius, arrow, arrowX, below)
    }

    Connections {
        target: popover.scroller
        function onContentYChanged() { if (host.visible) popover.place() }
    }
    Connections {
        target: popover.owner
        function onVisibleChanged() { if (!popover.owner.visible) popover.close() }
    }
    // The keyboard leaving the popover's window closes it: for another program, another window, or the target's
    // own window taking it back (its title bar clicked, the taskbar, Alt-Tab), which the toolkit counts active
    // all along with the popover's. A click on the target's window's page moves the keyboard too, before the
    // click arrives; that click closes it instead, and is used up.
    Connections {
        target: KitLogic
        function onFocusWindowChanged() {
            if (!host.visible) return
            const focus = KitLogic.focusWindow
            if (focus === host) popover.hadKeyboard = true
            else if (popover.hadKeyboard && !(focus === popover.owner && KitLogic.clickOnItsWay(focus))) popover.close()
        }
    }

    readonly property Window popoverWindow: Window {
        id: host
        objectName: popover.objectName.length > 0 ? popover.objectName + "Window" : ""
        flags: Qt.Tool | Qt.FramelessWindowHint
        color: Theme.popoverBackground
    }
}
