import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// A sheet over the window: modal, centred, on the popover background. It closes only through its own buttons
// unless `closesOnEscape` is set.
Popup {
    id: sheet

    property bool closesOnEscape: false

    anchors.centerIn: Overlay.overlay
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
