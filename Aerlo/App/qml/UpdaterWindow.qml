import QtQuick
import Aerlo.Kit
import Aerlo.Updates

// The window "updates": the updater's own window, sized to its content. Closing it ends the update session.
FittedWindow {
    id: window

    required property QtObject app

    title: qsTr("Software Update")
    color: Theme.windowBackground
    fittedWidth: view.implicitWidth
    fittedHeight: view.implicitHeight

    onClosing: window.app.updater.closeWindow()

    UpdaterView {
        id: view
        anchors.fill: parent
        updater: window.app.updater
    }
}
