import QtQuick

// A titled group of rows on a rounded card, with an optional footer below it.
Column {
    id: section

    property string title
    property string footer
    property bool isBeta: false
    default property alias rows: card.data

    spacing: 8

    Row {
        x: 14
        spacing: 6
        PanelText {
            anchors.verticalCenter: parent.verticalCenter
            text: section.title
            color: Theme.secondaryLabel
            font.pixelSize: Theme.calloutSize
            font.weight: Font.DemiBold
        }
        BetaBadge {
            visible: section.isBeta
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Rectangle {
        width: section.width
        height: card.implicitHeight
        radius: Theme.cardRadius
        color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                       Theme.quaternaryFill.a * 0.5)
        Column {
            id: card
            width: parent.width
            onChildrenChanged: { for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => card.width) }
        }
    }

    PanelText {
        visible: section.footer.length > 0
        x: 14
        width: section.width - 28
        text: section.footer
        wrapMode: Text.Wrap
        color: Theme.secondaryLabel
        font.pixelSize: Theme.captionSize
    }
}
