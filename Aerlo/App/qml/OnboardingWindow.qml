import QtQuick
import Aerlo.Kit
import Aerlo.Onboarding

// The window "onboarding", shown at launch until the first run has been completed and again from About. It has
// no title bar or window buttons and moves when dragged by any empty part of its background. Each opening starts
// over at the welcome page.
Window {
    id: window

    required property QtObject app

    title: qsTr("Welcome to Aerlo")
    flags: Qt.Window | Qt.FramelessWindowHint
    color: Theme.windowBackground
    width: 460
    height: 560
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    onVisibleChanged: {
        content.active = false
        if (!visible)
            return
        app.onboarding.restart()
        content.active = true
        app.startModel()
        // Centred in the work area of the screen it opens on.
        const place = KitLogic.dialogPlace(window)
        x = place.x
        y = place.y
    }
    Component.onCompleted: KitLogic.keepInWorkArea(window)

    // Dragging the background moves the window, as its title bar would.
    DragHandler {
        target: null
        onActiveChanged: if (active) window.startSystemMove()
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
        border.color: Theme.separator
        border.width: 1
    }

    Loader {
        id: content
        objectName: "onboardingContent"
        anchors.fill: parent
        active: false
        sourceComponent: OnboardingView {
            presenter: window.app.onboarding
            appIcon: "qrc:/qt/qml/Aerlo/App/icons/aerlo.svg"
            hasTray: window.app.menuBarNote.length === 0
        }
    }
}
