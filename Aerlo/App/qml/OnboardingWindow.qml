import QtQuick
import Aerlo.Kit
import Aerlo.Panel

// The window "onboarding", shown at launch until the first run has been completed.
Window {
    id: window

    required property QtObject app

    title: qsTr("Welcome to Aerlo")
    color: Theme.windowBackground
    width: page.implicitWidth
    height: page.implicitHeight
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    onVisibleChanged: {
        if (!visible)
            return
        app.startModel()
        // Centred on the screen it opens on.
        x = screen.virtualX + (screen.width - width) / 2
        y = screen.virtualY + (screen.height - height) / 2
    }

    PlaceholderPage {
        id: page
        width: implicitWidth
        title: qsTr("Welcome to Aerlo")
        message: qsTr("Aerlo shows your Mac's temperatures and fan speeds and lets you choose how the fans run.")
        buttonText: qsTr("Get Started")
        onButtonClicked: window.app.finishOnboarding()
    }
}
