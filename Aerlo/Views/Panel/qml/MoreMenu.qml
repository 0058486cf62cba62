import QtQuick
import Aerlo.Kit

// The round "More" button and its menu: Open Window (menu-bar form only), Settings, the update entry while an
// update is available, and Quit.
Item {
    id: more

    property var model
    property bool isMenuBar: false
    readonly property alias menu: menu

    implicitWidth: 28
    implicitHeight: 28
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("More")

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: hover.hovered || menu.visible ? Theme.glassHover : Theme.glass
        border.color: Theme.glassEdge
    }
    Icon {
        anchors.centerIn: parent
        name: "ellipsis"
        size: 16
        color: Theme.label
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: menu.visible ? menu.close() : menu.open() }
    // A keyboard stop: Space, Return or Down opens the menu, whose entries the arrow keys then walk.
    TabStop {
        objectName: "moreButton"
        anchors.fill: parent
        radius: width / 2
        onActivated: more.openByKey()
        Keys.onDownPressed: more.openByKey()
    }
    function openByKey() {
        menu.open()
        menu.currentIndex = more.isMenuBar ? 0 : 1
    }

    AppMenu {
        id: menu
        objectName: "moreMenu"
        y: more.height + 6
        x: more.width - width

        AppMenuItem {
            visible: more.isMenuBar
            text: qsTr("Open Window")
            symbol: "macwindow"
            onTriggered: more.model.openWindow("main")
        }
        AppMenuItem {
            text: qsTr("Settings")
            symbol: "gearshape"
            onTriggered: more.model.openSettings()
        }
        AppMenuItem {
            visible: more.model.availableVersion.length > 0
            text: qsTr("Update to %1").arg(more.model.availableVersion)
            symbol: "arrow.down.circle"
            onTriggered: more.model.checkForUpdates()
        }
        AppMenuSeparator {}
        AppMenuItem {
            text: qsTr("Quit Aerlo")
            symbol: "power"
            isDestructive: true
            onTriggered: more.model.quit()
        }
    }
}
