import QtQuick
import Aerlo.Kit

// One slot of the widget preview: an empty slot is a dashed capsule with a plus, a filled one a capsule with
// its action's symbol and title. A click selects it, also when it is selected already.
Item {
    id: button

    property bool isEmpty: true
    property string title
    property string symbol: "plus"
    property bool isSelected: false
    property bool isClear: false

    signal clicked()

    readonly property color ink: isSelected ? Theme.accent
                               : isClear ? Qt.rgba(1, 1, 1, isEmpty ? 0.6 : 1)
                               : isEmpty ? Theme.tertiaryLabel : Theme.label

    implicitHeight: label.implicitHeight + 16
    Accessible.role: Accessible.Button
    Accessible.onPressAction: clicked()

    // Filled: a tinted capsule. Empty: a dashed outline (dashes 4, gaps 3) inside the capsule's edge.
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        visible: !button.isEmpty
        color: button.isClear ? Qt.rgba(1, 1, 1, 0.18)
                              : Qt.rgba(Theme.label.r, Theme.label.g, Theme.label.b, 0.07)
    }
    Canvas {
        id: dashes
        anchors.fill: parent
        visible: button.isEmpty
        readonly property color stroke: button.isClear ? Qt.rgba(1, 1, 1, 0.5) : Theme.tertiaryLabel
        onStrokeChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const context = getContext("2d")
            context.reset()
            const inset = 0.75, r = height / 2 - inset
            context.strokeStyle = stroke
            context.lineWidth = 1.5
            context.setLineDash([4 / 1.5, 3 / 1.5])
            context.beginPath()
            context.moveTo(height / 2, inset)
            context.lineTo(width - height / 2, inset)
            context.arc(width - height / 2, height / 2, r, -Math.PI / 2, Math.PI / 2, false)
            context.lineTo(height / 2, height - inset)
            context.arc(height / 2, height / 2, r, Math.PI / 2, 3 * Math.PI / 2, false)
            context.closePath()
            context.stroke()
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: height / 2
        visible: button.isSelected
        color: "transparent"
        border.width: 2
        border.color: Theme.accent
    }

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 4
        // Shrinks to 70 % before it would overflow the capsule.
        scale: Math.max(0.7, Math.min(1, (button.width - 12) / Math.max(1, implicitWidth)))
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.symbol
            size: 12
            color: button.ink
        }
        PanelText {
            visible: !button.isEmpty
            anchors.verticalCenter: parent.verticalCenter
            text: button.title
            color: button.ink
            font.pixelSize: 11
            font.weight: Font.Medium
        }
    }

    MouseArea {
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
    }
    TabStop {
        anchors.fill: parent
        radius: height / 2
        onActivated: button.clicked()
    }
}
