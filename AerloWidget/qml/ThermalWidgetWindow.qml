import QtQuick
import Aerlo.Widget

// The thermal widget as a frameless window on the desktop, below other windows. Dragged anywhere to move it;
// its menu (right click) picks the size.
Window {
    id: window

    required property var presenter

    readonly property var sizes: ({ small: Qt.size(170, 170), medium: Qt.size(364, 170), large: Qt.size(364, 382) })
    readonly property size family: sizes[presenter.family] || sizes.medium

    title: qsTr("Aerlo Widget")
    flags: Qt.Tool | Qt.FramelessWindowHint | Qt.WindowStaysOnBottomHint
    width: family.width
    height: family.height
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: WidgetTheme.background

    ThermalWidgetView {
        anchors.fill: parent
        presenter: window.presenter
    }

    DragHandler {
        target: null
        onActiveChanged: if (active) window.startSystemMove()
    }

    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: {
            menu.active = true
            menu.item.popup()
        }
    }

    Loader {
        id: menu
        active: false
        sourceComponent: FamilyMenu { presenter: window.presenter }
    }
}
