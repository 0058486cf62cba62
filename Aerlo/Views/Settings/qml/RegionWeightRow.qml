import QtQuick
import Aerlo.Kit

// One weighted part of the Mac: its name, its reading (or "No sensor") and weight, a bar relative to the
// heaviest part, and why it counts as it does. Parts without a reading are dimmed.
Column {
    id: row

    // {region, title, reading, weight, fill, reason} as the presenter gives them.
    required property var entry
    readonly property bool hasReading: entry.reading.length > 0

    spacing: 5
    opacity: hasReading ? 1 : 0.6

    Item {
        width: row.width
        implicitHeight: Math.max(name.implicitHeight, weight.implicitHeight)
        PanelText {
            id: name
            anchors.baseline: weight.baseline
            width: parent.width - reading.width - weight.width - 16
            elide: Text.ElideRight
            text: row.entry.title
            font.pixelSize: Theme.bodySize
        }
        PanelText {
            id: reading
            objectName: "regionReading_" + row.entry.region
            anchors.baseline: weight.baseline
            anchors.right: weight.left
            anchors.rightMargin: 8
            text: row.hasReading ? row.entry.reading : qsTr("No sensor")
            color: Theme.secondaryLabel
            font.pixelSize: Theme.calloutSize
        }
        PanelText {
            id: weight
            objectName: "regionWeight_" + row.entry.region
            anchors.right: parent.right
            width: Math.max(40, implicitWidth)
            horizontalAlignment: Text.AlignRight
            text: row.entry.weight
            font.pixelSize: Theme.bodySize
        }
    }

    Rectangle {
        width: row.width
        height: 6
        radius: 3
        color: Theme.quaternaryFill
        Rectangle {
            objectName: "regionBar_" + row.entry.region
            width: Math.max(4, parent.width * row.entry.fill)
            height: parent.height
            radius: 3
            color: row.hasReading ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.75) : Theme.tertiaryFill
        }
    }

    PanelText {
        visible: row.entry.reason.length > 0
        width: row.width
        wrapMode: Text.Wrap
        text: row.entry.reason
        color: Theme.secondaryLabel
        font.pixelSize: Theme.captionSize
    }
}
