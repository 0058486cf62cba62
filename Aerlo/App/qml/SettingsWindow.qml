import QtQuick
import Aerlo.Kit
import Aerlo.Settings

// The window "settings", under the app's menus: the Settings view at its fixed size.
FittedWindow {
    id: window

    required property QtObject app

    title: qsTr("Settings")
    color: Theme.windowBackground
    menuBar: AerloMenuBar {
        commands: window.app.commands
    }

    fittedWidth: view.implicitWidth
    fittedHeight: view.implicitHeight + menuBar.implicitHeight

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
