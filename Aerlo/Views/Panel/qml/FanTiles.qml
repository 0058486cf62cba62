import QtQuick
import Aerlo.Kit
import Aerlo.Panel

// A band of tiles, one per fan, with each fan's current speed, 8 pixels below what precedes it. The band
// reaches past the panel's padding to its side edges.
Item {
    id: tiles

    property var fans: []
    property real edgePadding: Theme.panelPadding

    implicitHeight: 8 + band.height

    Rectangle {
        id: band
        x: -tiles.edgePadding
        y: 8
        width: tiles.width
        height: row.implicitHeight + 32
        color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                       Theme.quaternaryFill.a * 0.5)

        Row {
            id: row
            x: 16
            y: 16
            width: band.width - 32
            spacing: 8

            Repeater {
                model: FanListModel { fans: tiles.fans }
                Rectangle {
                    required property var fan
                    objectName: "fanTile"
                    width: Math.max(content.implicitWidth + 24,
                                    (row.width - 8 * (tiles.fans.length - 1)) / Math.max(1, tiles.fans.length))
                    height: content.implicitHeight + 16
                    radius: 16
                    color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                                   Theme.quaternaryFill.a * 0.5)
                    Row {
                        id: content
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        SpinningFan {
                            anchors.verticalCenter: parent.verticalCenter
                            rpm: isFinite(fan.actual) ? fan.actual : 0
                            isEmphasized: true
                        }
                        Column {
                            PanelText {
                                text: PanelLogic.fanDisplayName(fan.id)
                                color: Theme.secondaryLabel
                                font.pixelSize: Theme.captionSize
                            }
                            PanelText {
                                objectName: "tileSpeed"
                                text: PanelLogic.fanTileSpeed(fan.actual)
                                font.pixelSize: Theme.calloutSize
                                font.weight: Font.DemiBold
                            }
                        }
                    }
                }
            }
        }
    }
}
