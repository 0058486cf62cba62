import QtQuick
import Aerlo.Kit

// A mark on a CapsuleSlider: a slim bar at the mark's value with a popover of its title and detail while the
// pointer rests on it and no edit runs.
Item {
    id: markView

    property Item slider
    property var mark
    property bool hovered: false
    property bool animated: false

    signal hoverEntered()
    signal hoverLeft()

    readonly property real position: mark === undefined ? 0
        : slider.width * KitLogic.fractionOf(mark.value, slider.from, slider.to)

    x: glider.value
    width: 14
    height: 40
    Glider {
        id: glider
        target: markView.position - 7
        isOn: markView.animated && !markView.slider.isEditing
    }

    Rectangle {
        anchors.centerIn: parent
        width: 2.5
        height: 24
        radius: width / 2
        color: markView.mark === undefined ? "transparent" : Theme.named(markView.mark.color)
    }

    HoverHandler {
        onHoveredChanged: hovered ? markView.hoverEntered() : markView.hoverLeft()
    }

    // The popover: above the mark, over whatever lies there.
    Rectangle {
        id: popover
        objectName: "popover"
        visible: markView.visible && markView.hovered && !markView.slider.isEditing
        z: 100
        width: lines.width + 20
        height: lines.implicitHeight + 14
        x: (markView.width - width) / 2
        y: -height - 6
        radius: 10
        color: Theme.popoverBackground
        border.color: Theme.glassEdge

        Column {
            id: lines
            x: 10
            y: 7
            spacing: 2
            width: Math.min(Math.max(titleText.implicitWidth, detailText.implicitWidth), 260)
            Text {
                id: titleText
                width: parent.width
                text: markView.mark === undefined ? "" : markView.mark.title
                textFormat: Text.PlainText
                color: Theme.label
                font.family: Theme.fontFamily
                font.pixelSize: Theme.calloutSize
                font.weight: Font.DemiBold
            }
            PanelText {
                id: detailText
                visible: text.length > 0
                width: parent.width
                text: markView.mark === undefined ? "" : markView.mark.detail
                color: Theme.secondaryLabel
                font.pixelSize: Theme.captionSize
                wrapMode: Text.Wrap
            }
        }
    }
}
