import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Aerlo.Kit

// The app's menus, shown by the main and Settings windows. Option-Command on the Mac is Ctrl+Shift here, since
// desktops keep Ctrl+Alt+T (a terminal) and other Ctrl+Alt letters for themselves.
MenuBar {
    id: bar

    required property QtObject commands

    delegate: T.MenuBarItem {
        id: entry
        implicitWidth: title.implicitWidth + 20
        implicitHeight: 26
        hoverEnabled: true
        contentItem: PanelText {
            id: title
            text: entry.text
            font.pixelSize: Theme.bodySize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: 6
            color: entry.highlighted ? Theme.quaternaryFill : "transparent"
        }

        // The bar takes a menu closed while the pointer rests on its title (by Escape, say) for still open, so the
        // next click on the title would only close it again: a menu closed by anything but its title is closed on
        // the bar's side too, the keyboard left where the menu's closing put it.
        property bool titleCloses: false
        onTriggered: titleCloses = menu !== null && menu.visible
        Connections {
            target: entry.menu
            function onOpened() { entry.titleCloses = false }
            function onClosed() {
                if (entry.titleCloses) {
                    entry.titleCloses = false
                    return
                }
                if (!entry.highlighted) return
                const focus = entry.Window.activeFocusItem
                entry.triggered()
                if (focus) focus.forceActiveFocus()
            }
        }
    }
    background: Rectangle {
        implicitHeight: 26
        color: Theme.windowBackground
    }

    AppMenu {
        title: qsTr("Aerlo")
        Action {
            text: qsTr("About Aerlo")
            onTriggered: bar.commands.about()
        }
        AppMenuSeparator {}
        Action {
            text: qsTr("Settings…")
            shortcut: "Ctrl+,"
            onTriggered: bar.commands.showSettings()
        }
        Action {
            text: qsTr("Check for Updates…")
            enabled: bar.commands.canCheckForUpdates
            onTriggered: bar.commands.checkForUpdates()
        }
        AppMenuSeparator {}
        Action {
            text: qsTr("Quit Aerlo")
            shortcut: StandardKey.Quit
            onTriggered: bar.commands.quit()
        }
    }

    AppMenu {
        title: qsTr("Fan Control")
        Action {
            text: qsTr("Auto")
            shortcut: "Ctrl+Shift+A"
            enabled: bar.commands.fanCommandsEnabled
            onTriggered: bar.commands.returnToAuto()
        }
        Action {
            text: qsTr("Max")
            shortcut: "Ctrl+Shift+M"
            enabled: bar.commands.fanCommandsEnabled
            onTriggered: bar.commands.setMax()
        }
        AppMenuSeparator {}
        Action {
            text: qsTr("Temperature")
            shortcut: "Ctrl+Shift+T"
            onTriggered: bar.commands.showTemperature()
        }
        Action {
            text: qsTr("Noise")
            shortcut: "Ctrl+Shift+N"
            onTriggered: bar.commands.showNoise()
        }
    }

    AppMenu {
        title: qsTr("Help")
        Action {
            text: qsTr("Help Centre")
            onTriggered: bar.commands.openWebPage(0)
        }
        Action {
            text: qsTr("Privacy Policy")
            onTriggered: bar.commands.openWebPage(1)
        }
        Action {
            text: qsTr("Terms of Service")
            onTriggered: bar.commands.openWebPage(2)
        }
        AppMenuSeparator {}
        Action {
            text: qsTr("Diagnose")
            onTriggered: bar.commands.diagnose()
        }
        AppMenuSeparator {}
        Action {
            text: qsTr("Uninstall Aerlo…")
            onTriggered: bar.commands.uninstall()
        }
    }
}
