import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Panel

// The window "settings", under the app's menus.
ApplicationWindow {
    id: window

    required property QtObject app

    title: qsTr("Settings")
    color: Theme.windowBackground
    menuBar: AerloMenuBar {
        commands: window.app.commands
    }

    width: page.implicitWidth
    height: page.implicitHeight + menuBar.implicitHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    onVisibleChanged: {
        if (!visible)
            return
        app.startModel()
        app.runLaunchTask()
    }

    PlaceholderPage {
        id: page
        width: implicitWidth
        title: qsTr("Settings")
        message: qsTr("Aerlo's settings are on their way.")
    }
}
