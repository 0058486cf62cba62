import QtQuick
import Aerlo.App
import Aerlo.Kit
import Aerlo.Panel
import Aerlo.Updates

// The window "main": the main panel in its window form, sized to it, under the app's menus and its toolbar.
FittedWindow {
    id: window

    required property QtObject app

    title: qsTr("Aerlo")
    color: Theme.windowBackground
    menuBar: AerloMenuBar {
        commands: window.app.commands
    }
    // The window's toolbar: the temperature readout and the More menu.
    header: PanelToolbar {
        model: window.app.panelModel
    }

    // The panel's rows decide the height.
    fittedWidth: content.implicitWidth
    fittedHeight: content.implicitHeight + menuBar.implicitHeight + header.implicitHeight

    // A hidden window's panel takes no updates.
    Binding {
        target: window.app.panelModel
        property: "isLive"
        value: window.visible
    }

    onVisibleChanged: {
        if (!visible)
            return
        app.startModel()
        app.runLaunchTask()
    }

    ContentView {
        id: content
        model: window.app.panelModel
        isMenuBar: false
    }

    // What's New, and the release notes whenever the model asks for them.
    ReleaseNotesSheet {
        id: releaseNotes
        objectName: "whatsNew"
        notes: window.app.releaseNotes
        onClosed: window.app.model.presentsReleaseNotes = false
    }
    Connections {
        target: window.app.model
        function onPresentsReleaseNotesChanged() {
            // Once the window manager has put the main window on screen: a dialog shown before its parent is
            // mapped is hidden again when the parent appears, and one placed before it is placed goes by where
            // the parent was asked to be (the screen's corner) rather than where it stands.
            if (window.app.model.presentsReleaseNotes && !releaseNotes.visible)
                WindowPlacement.whenOnScreen(window, () => {
                    if (window.app.model.presentsReleaseNotes && !releaseNotes.visible)
                        releaseNotes.open()
                })
        }
    }
}
