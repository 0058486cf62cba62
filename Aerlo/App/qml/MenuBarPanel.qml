import QtQuick
import Aerlo.Kit
import Aerlo.Panel

// The menu-bar extra's panel: the main panel in its menu-bar form, in a borderless window beside the tray
// icon that goes away when the user turns to something else.
Window {
    id: panel

    required property QtObject app

    title: qsTr("Aerlo")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    width: content.implicitWidth
    height: content.implicitHeight

    onVisibleChanged: if (visible) app.startModel()
    // Hidden between clicks on the icon, the panel takes no updates.
    Binding {
        target: panel.app.menuBarPanelModel
        property: "isLive"
        value: panel.visible
    }
    onActiveChanged: if (!active && visible) hide()

    Rectangle {
        anchors.fill: parent
        // Holds the keyboard focus as the panel opens, so Escape reaches it before any control has it; a menu
        // open in the panel takes its Escape first.
        focus: true
        Keys.onEscapePressed: panel.hide()
        radius: 12
        color: Theme.panelBackground
        border.color: Theme.glassEdge
        clip: true

        ContentView {
            id: content
            model: panel.app.menuBarPanelModel
            isMenuBar: true
        }
    }
}
