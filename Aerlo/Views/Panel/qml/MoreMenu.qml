import QtQuick
import Aerlo.Kit
import QtQuick.Controls
import QtQuick.Templates as T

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

    T.Menu {
        id: menu
        objectName: "moreMenu"
        y: more.height + 6
        x: more.width - width
        padding: 5
        implicitWidth: 220
        implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
        delegate: MoreMenuItem {}

        contentItem: ListView {
            implicitHeight: contentHeight
            model: menu.contentModel
            interactive: false
            clip: true
        }
        background: Rectangle {
            radius: 10
            color: Theme.popoverBackground
            border.color: Theme.glassEdge
        }

        MoreMenuItem {
            visible: more.isMenuBar
            height: visible ? implicitHeight : 0
            text: qsTr("Open Window")
            symbol: "macwindow"
            onTriggered: more.model.openWindow("main")
        }
        MoreMenuItem {
            text: qsTr("Settings")
            symbol: "gearshape"
            onTriggered: more.model.openSettings()
        }
        MoreMenuItem {
            visible: more.model.availableVersion.length > 0
            height: visible ? implicitHeight : 0
            text: qsTr("Update to %1").arg(more.model.availableVersion)
            symbol: "arrow.down.circle"
            onTriggered: more.model.checkForUpdates()
        }
        T.MenuSeparator {
            implicitHeight: 9
            contentItem: Rectangle { implicitHeight: 1; color: Theme.separator }
            topPadding: 4
            bottomPadding: 4
            leftPadding: 8
            rightPadding: 8
        }
        MoreMenuItem {
            text: qsTr("Quit Aerlo")
            symbol: "power"
            isDestructive: true
            onTriggered: more.model.quit()
        }
    }
}
