import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Settings

// The window "settings", under the app's menus: the Settings view at its fixed size.
ApplicationWindow {
    id: window

    required property QtObject app

    title: qsTr("Settings")
    color: Theme.windowBackground
    menuBar: AerloMenuBar {
        commands: window.app.commands
    }

    width: view.implicitWidth
    height: view.implicitHeight + menuBar.implicitHeight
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

    SettingsView {
        id: view
        anchors.fill: parent
        presenter: window.app.settings
        language: window.app.language
        appIcon: "qrc:/qt/qml/Aerlo/App/icons/aerlo.svg"
    }
}
