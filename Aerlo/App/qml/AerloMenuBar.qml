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
