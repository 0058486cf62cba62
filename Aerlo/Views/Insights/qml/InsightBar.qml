import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// One labelled proportional bar: a share of the track (an 8-point stub at least; a dashed empty track when
// there is no share) and its value. The highlighted bar is the one the user holds.
RowLayout {
    id: bar

    property string name
    property var share: undefined // a number 0…1, or undefined: no data
    property color tint: Theme.blue
    property bool highlighted: false
    property string value
    property string mark
    property string markLabel

    readonly property bool hasShare: share !== undefined && share !== null

    spacing: 10
    Accessible.role: Accessible.StaticText
    Accessible.name: markLabel.length > 0 ? name + ", " + markLabel : name
    Accessible.description: value

    Row {
        Layout.preferredWidth: 92
        Layout.alignment: Qt.AlignVCenter
        spacing: 4
        clip: true
        PanelText {
            objectName: "barName"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.name
            elide: Text.ElideRight
            width: Math.min(implicitWidth, 92 - (markIcon.visible ? markIcon.width + 4 : 0))
            font.pixelSize: Theme.calloutSize
            font.weight: bar.highlighted ? Font.DemiBold : Font.Normal
        }
        Icon {
            id: markIcon
            visible: bar.mark.length > 0
            anchors.verticalCenter: parent.verticalCenter
            name: bar.mark
            size: Theme.caption2Size
            color: Theme.secondaryLabel
        }
    }

    Item {
        id: track
        Layout.fillWidth: true
        Layout.preferredHeight: 10
        Layout.alignment: Qt.AlignVCenter

        // No data: the capsule's outline, dashed.
        Canvas {
            objectName: "emptyTrack"
            visible: !bar.hasShare
            anchors.fill: parent
            property color stroke: Theme.tertiaryLabel
            onStrokeChanged: requestPaint()
            onWidthChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.strokeStyle = stroke
                ctx.lineWidth = 1
                ctx.setLineDash([3, 3])
                const r = (height - 1) / 2
                ctx.beginPath()
                ctx.moveTo(0.5 + r, 0.5)
                ctx.lineTo(width - 0.5 - r, 0.5)
                ctx.arc(width - 0.5 - r, height / 2, r, -Math.PI / 2, Math.PI / 2)
                ctx.lineTo(0.5 + r, height - 0.5)
                ctx.arc(0.5 + r, height / 2, r, Math.PI / 2, 3 * Math.PI / 2)
                ctx.stroke()
            }
        }
        Rectangle {
            visible: bar.hasShare
            anchors.fill: parent
            radius: height / 2
            color: Theme.quaternaryFill
            opacity: 0.6
        }
        Rectangle {
            objectName: "fill"
            visible: bar.hasShare
            height: parent.height
            width: bar.hasShare ? Math.max(8, track.width * Math.min(1, Math.max(0, bar.share))) : 0
            radius: height / 2
            opacity: bar.highlighted ? 1 : 0.55
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.lighter(bar.tint, 1.15) }
                GradientStop { position: 1; color: bar.tint }
            }
        }
    }

    PanelText {
        objectName: "barValue"
        Layout.preferredWidth: 84
        horizontalAlignment: Text.AlignRight
        text: bar.value
        font.pixelSize: Theme.calloutSize
        font.weight: bar.hasShare && bar.highlighted ? Font.DemiBold : Font.Normal
        color: bar.hasShare ? Theme.label : Theme.tertiaryLabel
    }
}
