import QtQuick
import Aerlo.Kit

// One change: its symbol tile in the section's colour, its title and its detail, on a rounded card. Remote
// texts are plain text.
Rectangle {
    id: card

    required property var item
    required property color tint

    radius: 16
    color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b, Theme.quaternaryFill.a * 0.5)
    implicitHeight: row.implicitHeight + 28

    Row {
        id: row
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 12

        IconTile {
            symbol: card.item.symbol
            tint: card.tint
            size: 32
        }
        Column {
            width: row.width - 32 - row.spacing
            spacing: 3
            NoteText {
                width: parent.width
                text: card.item.title
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            NoteText {
                width: parent.width
                visible: text.length > 0
                text: card.item.detail
                font.pixelSize: Theme.calloutSize
                color: Theme.secondaryLabel
                wrapMode: Text.Wrap
            }
        }
    }
}
