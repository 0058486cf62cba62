import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// Tallies side by side: a column per tally over seven metric rows. `rows`: {title, values, spoken}.
Column {
    id: table

    property var columns: []
    property var rows: []
    property real valueWidth: 96

    RowLayout {
        width: table.width
        spacing: 8
        Accessible.ignored: true
        Item { Layout.fillWidth: true }
        Repeater {
            model: table.columns
            PanelText {
                required property var modelData
                Layout.preferredWidth: table.valueWidth
                horizontalAlignment: Text.AlignRight
                text: modelData
                color: Theme.secondaryLabel
                font.pixelSize: Theme.captionSize
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.captionSize * 0.8
            }
        }
    }
    Item { width: 1; height: 6 }
    Repeater {
        model: table.rows
        delegate: Column {
            id: metric
            required property var modelData
            width: table.width
            Rectangle { width: parent.width; height: 1; color: Theme.separator }
            RowLayout {
                width: parent.width
                height: Math.max(label.implicitHeight, 14) + 16
                spacing: 8
                Accessible.role: Accessible.StaticText
                Accessible.name: metric.modelData.title
                Accessible.description: metric.modelData.spoken
                PanelText {
                    id: label
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: metric.modelData.title
                    color: Theme.secondaryLabel
                    font.pixelSize: Theme.calloutSize
                }
                Repeater {
                    model: metric.modelData.values
                    PanelText {
                        required property var modelData
                        Layout.preferredWidth: table.valueWidth
                        horizontalAlignment: Text.AlignRight
                        text: modelData
                        color: modelData === "\u2014" ? Theme.tertiaryLabel : Theme.label
                        font.pixelSize: Theme.calloutSize
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.calloutSize * 0.8
                    }
                }
            }
        }
    }
}
