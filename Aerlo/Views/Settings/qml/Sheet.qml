import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// A sheet over the window: modal, centred in the window's content, on the popover background. Keys go to it
// while it shows. It closes only through its own buttons unless `closesOnEscape` is set.
Popup {
    id: sheet

    property bool closesOnEscape: false
    // The window's height below its menu bar, which a sheet never covers.
    readonly property real roomHeight: (parent ? parent.height : 0) - contentTop

    // Inside the window's content, below its menu bar, never over it.
    readonly property real contentTop: ApplicationWindow.menuBar ? ApplicationWindow.menuBar.height : 0
    parent: Overlay.overlay
    x: Math.round(((parent ? parent.width : width) - width) / 2)
    y: Math.round(contentTop + ((parent ? parent.height : height) - contentTop - height) / 2)
    focus: true
    modal: true
    dim: true
    padding: 0
    closePolicy: closesOnEscape ? Popup.CloseOnEscape : Popup.NoAutoClose
    background: Rectangle {
        radius: 14
        color: Theme.popoverBackground
        border.color: Theme.glassEdge
    }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.25) }
}
