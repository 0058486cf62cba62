import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The right-hand pane: the release's header (icon, headline, version and date, summary, counts of its changes)
// and its sections, each a coloured heading over two columns of change cards.
ScrollView {
    id: pane

    required property var release
    property url appIcon

    contentWidth: availableWidth
    clip: true

    Column {
        id: column
        x: 28
        y: 32
        width: pane.availableWidth - 56
        spacing: 24

        Column {
            width: parent.width
            spacing: 8

            IconTile {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: pane.release.symbol.length > 0
                symbol: pane.release.symbol
                tint: Theme.orange
                size: 64
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: pane.release.symbol.length === 0
                source: pane.appIcon
                width: 80
                height: 80
                sourceSize: Qt.size(160, 160)
            }
            PanelText {
                objectName: "headline"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: pane.release.headline
                font.pixelSize: Theme.largeTitleSize
                font.weight: Font.DemiBold
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                PanelText {
                    objectName: "versionLine"
                    text: pane.release.versionLine
                    font.pixelSize: Theme.calloutSize
                    color: Theme.secondaryLabel
                }
                PanelText {
                    visible: pane.release.date.length > 0
                    text: "·"
                    font.pixelSize: Theme.calloutSize
                    color: Theme.secondaryLabel
                }
                PanelText {
                    objectName: "date"
                    visible: pane.release.date.length > 0
                    text: pane.release.date
                    font.pixelSize: Theme.calloutSize
                    color: Theme.secondaryLabel
                }
            }
            Item { width: 1; height: 2; visible: summary.visible }
            PanelText {
                id: summary
                objectName: "summary"
                width: parent.width
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: pane.release.summary
                font.pixelSize: Theme.title3Size
                color: Theme.secondaryLabel
            }
            Item { width: 1; height: 4 }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6
                Repeater {
                    model: pane.release.chips
                    delegate: Rectangle {
                        required property var modelData
                        readonly property color tint: Theme.named(modelData.tint)
                        width: chip.implicitWidth + 18
                        height: chip.implicitHeight + 6
                        radius: height / 2
                        color: Qt.rgba(tint.r, tint.g, tint.b, 0.2)
                        PanelText {
                            id: chip
                            anchors.centerIn: parent
                            text: parent.modelData.text
                            font.pixelSize: Theme.captionSize
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }
        }

        Repeater {
            model: pane.release.sections
            delegate: Column {
                id: block
                required property var modelData
                readonly property color tint: Theme.named(modelData.tint)
                width: column.width
                spacing: 10

                PanelText {
                    leftPadding: 4
                    text: block.modelData.heading
                    color: block.tint
                    font.pixelSize: Theme.headlineSize
                    font.weight: Font.DemiBold
                }
                Grid {
                    id: grid
                    columns: 2
                    columnSpacing: 10
                    rowSpacing: 10
                    readonly property real cardWidth: (block.width - columnSpacing) / 2
                    Repeater {
                        id: cards
                        model: block.modelData.items
                        delegate: ChangeCard {
                            required property var modelData
                            required property int index
                            item: modelData
                            tint: block.tint
                            width: grid.cardWidth
                            // Both cards of a row are as tall as the taller one.
                            readonly property var partner: cards.itemAt(index % 2 === 0 ? index + 1 : index - 1)
                            height: Math.max(implicitHeight, partner ? partner.implicitHeight : 0)
                        }
                    }
                }
            }
        }
        Item { width: 1; height: 4 }
    }
}
