import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// A card of the learning pages: a tile, the title (with an info button when there is `info`) and the detail
// above the caller's content, and an optional footer below the card.
Column {
    id: card

    property string symbol
    property color tint: Theme.blue
    property string title
    property string detail
    property string info
    property string footer
    default property alias content: body.data

    spacing: 8

    Rectangle {
        width: card.width
        height: inner.implicitHeight + 28
        radius: Theme.cardRadius
        color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                       Theme.quaternaryFill.a * 0.5)

        Column {
            id: inner
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 14

            RowLayout {
                width: parent.width
                spacing: 12
                IconTile {
                    Layout.alignment: Qt.AlignTop
                    symbol: card.symbol
                    tint: card.tint
                    size: 28
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    RowLayout {
                        spacing: 6
                        PanelText {
                            text: card.title
                            font.pixelSize: Theme.headlineSize
                            font.weight: Font.DemiBold
                        }
                        InfoButton {
                            objectName: "infoButton"
                            visible: card.info.length > 0
                            text: card.info
                        }
                    }
                    PanelText {
                        Layout.fillWidth: true
                        text: card.detail
                        wrapMode: Text.Wrap
                        color: Theme.secondaryLabel
                        font.pixelSize: Theme.calloutSize
                    }
                }
            }

            Column {
                id: body
                width: parent.width
                spacing: 10
                onChildrenChanged: { for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => body.width) }
            }
        }
    }

    PanelText {
        objectName: "cardFooter"
        visible: card.footer.length > 0
        x: 14
        width: card.width - 28
        text: card.footer
        wrapMode: Text.Wrap
        color: Theme.secondaryLabel
        font.pixelSize: Theme.captionSize
    }
}
