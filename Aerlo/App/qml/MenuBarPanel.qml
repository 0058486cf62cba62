import QtQuick
import Aerlo.Kit
import Aerlo.Panel

// The menu-bar extra's panel: the main panel in its menu-bar form, in a borderless window beside the tray
// icon that goes away when the user turns to something else.
Window {
    id: panel

    required property QtObject app

    // Where the tray icon stands (its centre, else the click that opened the panel), set by the extra
    // (`MenuBarExtra`) as it opens the panel; undefined until then.
    property var trayAnchor

    title: qsTr("Aerlo")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
    color: "transparent"
    Component.onCompleted: fit()

    // At its content's size, and once opened at the tray, placed there again as the content grows or shrinks, so
    // the edge next to the tray keeps its place: moved and resized in one step, never shown away from the tray.
    function fit() {
        const size = Qt.size(content.implicitWidth, content.implicitHeight)
        if (trayAnchor === undefined) {
            width = size.width
            height = size.height
            return
        }
        const frame = KitLogic.trayPanelFrame(panel, trayAnchor, size)
        setGeometry(frame.x, frame.y, frame.width, frame.height)
    }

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
            objectName: "panelContent"
            model: panel.app.menuBarPanelModel
            isMenuBar: true
            onImplicitWidthChanged: panel.fit()
            onImplicitHeightChanged: panel.fit()
        }
    }
}
