import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The right-hand pane: the release's header (icon, headline, version and date, summary, counts of its changes)
// and its sections, each a coloured heading over two columns of change cards. The sheet gives it the release and
// its rows once, as it is made, and makes a new pane for another choice.
ListView {
    id: pane

    required property var release
    // The release's sections as rows: a heading, or a pair of cards.
    required property QtObject rows
    property url appIcon
    readonly property real columnWidth: width - 56
    // What a hidden second card shows, so its bindings never read an absent item.
    readonly property var noCard: ({"title": "", "detail": "", "symbol": ""})

    clip: true
    topMargin: 32
    bottomMargin: 32
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    // One row per section heading and per pair of cards: only the rows on screen are made and laid out, however
    // long the notes are.
    model: pane.rows

    header: Column {
        x: 28
        width: pane.columnWidth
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
        NoteText {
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
        NoteText {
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

    delegate: Column {
        id: row
        required property var heading
        required property string tint
        required property var first
        required property var second
        readonly property bool isHeading: heading !== undefined
        readonly property color tintColor: Theme.named(tint)
        x: 28
        width: pane.columnWidth
        topPadding: isHeading ? 24 : 10

        NoteText {
            visible: row.isHeading
            leftPadding: 4
            width: parent.width
            elide: Text.ElideRight
            text: row.isHeading ? row.heading : ""
            color: row.tintColor
            font.pixelSize: Theme.headlineSize
            font.weight: Font.DemiBold
        }
        Row {
            id: cards
            visible: !row.isHeading
            spacing: 10
            readonly property real cardWidth: (row.width - spacing) / 2
            // Both cards of a row are as tall as the taller one.
            readonly property real cardHeight: Math.max(first.implicitHeight, second.visible ? second.implicitHeight : 0)
            ChangeCard {
                id: first
                item: row.isHeading ? pane.noCard : row.first
                tint: row.tintColor
                width: cards.cardWidth
                height: cards.cardHeight
            }
            ChangeCard {
                id: second
                visible: !row.isHeading && row.second !== undefined
                item: visible ? row.second : pane.noCard
                tint: row.tintColor
                width: cards.cardWidth
                height: cards.cardHeight
            }
        }
    }
}
