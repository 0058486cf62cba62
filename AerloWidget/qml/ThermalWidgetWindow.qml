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
    // Fixed per family. A window manager holds a resize to the bounds it knows, so on a switch the bounds are
    // lifted, the window resized, and only then bound again to the new size.
    onFamilyChanged: fit()
    Component.onCompleted: fit()
    function fit() {
        minimumWidth = 0
        minimumHeight = 0
        maximumWidth = 16777215
        maximumHeight = 16777215
        width = family.width
        height = family.height
        minimumWidth = maximumWidth = family.width
        minimumHeight = maximumHeight = family.height
    }
    color: WidgetTheme.background

    ThermalWidgetView {
        objectName: "thermalView"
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
            if (!menu.item) menu.setSource(Qt.resolvedUrl("FamilyMenu.qml"), { presenter: window.presenter })
            menu.item.popup()
        }
    }

    // Named by URL and made at the first right click: a component written inline here would load the
    // controls module with the window, and an untouched widget needs none of it.
    Loader { id: menu }
}
