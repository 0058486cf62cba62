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

    // Escape does what the button that dismisses does (Later, Cancel or OK); Return takes the default button
    // (Install Update or OK) and never stops work under way.
    Shortcut {
        sequences: [StandardKey.Cancel]
        onActivated: window.app.updater.closeWindow()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: {
            const phase = window.app.updater.phase
            if (phase === "available")
                window.app.updater.installUpdate()
            else if (phase !== "checking" && phase !== "downloading")
                window.app.updater.closeWindow()
        }
    }

    UpdaterView {
        id: view
        anchors.fill: parent
        updater: window.app.updater
    }
}
