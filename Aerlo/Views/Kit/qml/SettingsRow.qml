import QtQuick
import QtQuick.Layouts

// One settings row: an icon tile (or an image), the title with an optional subtitle, and the control at the
// trailing edge; a control that would squeeze the title and subtitle into a narrow column goes under them
// instead. At least 50 tall.
Item {
    id: row

    property string symbol
    property color tint: Theme.gray
    property string title
    property string subtitle
    property url image
    property bool isBeta: false
    default property alias control: controlHolder.data
    readonly property real titleLeast: Math.ceil(Math.max(0, ...title.split(/\s+/).map(word => titleFont.advanceWidth(word)))) + 1
    // The narrowest the title and subtitle are kept beside a control when they must wrap: narrower, a long
    // language's subtitle runs to a line per word or two. Text that fits on one line stays beside any control.
    readonly property real textLeast: 160
    readonly property real badgeRoom: isBeta ? badge.implicitWidth + 6 : 0
    readonly property real textWanted: Math.max(titleMetrics.advanceWidth + badgeRoom,
                                                subtitle.length > 0 ? subtitleMetrics.advanceWidth : 0)
    readonly property bool stacksControl: controlHolder.implicitWidth > 0
        && layout.width - 28 - 2 * layout.columnSpacing - controlHolder.implicitWidth
           < Math.max(titleLeast + badgeRoom, Math.min(textLeast, textWanted))

    implicitHeight: Math.max(50, layout.implicitHeight + 20)

    FontMetrics {
        id: titleFont
        font: titleText.font
    }
    TextMetrics {
        id: subtitleMetrics
        font: subtitleText.font
        text: row.subtitle
    }

    GridLayout {
        id: layout
        x: 14
        width: row.width - 28
        anchors.verticalCenter: parent.verticalCenter
        columnSpacing: 12
        rowSpacing: 8

        Item {
            Layout.row: 0
            Layout.column: 0
            Layout.preferredWidth: 28
            Layout.preferredHeight: 28
            Image {
                id: picture
                // An image that cannot be read leaves the symbol.
                visible: status === Image.Ready
                anchors.centerIn: parent
                width: 32
                height: 32
                source: row.image
                sourceSize: Qt.size(64, 64)
                smooth: true
                mipmap: true
            }
            IconTile {
                visible: picture.status !== Image.Ready
                symbol: row.symbol
                tint: row.tint
                size: 28
            }
        }

        Column {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 1
            Row {
                spacing: 6
                // A title longer than the room the control leaves wraps instead of running under it.
                PanelText {
                    id: titleText
                    objectName: "settingsRowTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    // Measured apart: a wrapping text's own implicit width follows the width bound to it.
                    width: Math.min(Math.ceil(titleMetrics.advanceWidth) + 1,
                                    parent.parent.width - (badge.visible ? badge.width + 6 : 0))
                    text: row.title
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.bodySize
                    TextMetrics {
                        id: titleMetrics
                        font: titleText.font
                        text: titleText.text
                    }
                }
                BetaBadge {
                    id: badge
                    visible: row.isBeta
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            PanelText {
                id: subtitleText
                visible: row.subtitle.length > 0
                width: parent.width
                text: row.subtitle
                wrapMode: Text.Wrap
                color: Theme.secondaryLabel
                font.pixelSize: Theme.captionSize
            }
        }

        // The control keeps its width, as the layout narrows only the filling title column; the title beside it
        // wraps to what is left, or, with too little left, the control goes under it at the trailing edge, where
        // it may reach in under the icon too.
        Item {
            id: controlHolder
            objectName: "settingsRowControl"
            Layout.row: row.stacksControl ? 1 : 0
            Layout.column: row.stacksControl ? 0 : 2
            Layout.columnSpan: row.stacksControl ? 2 : 1
            Layout.alignment: row.stacksControl ? Qt.AlignRight : Qt.AlignVCenter
            Layout.leftMargin: 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }
}
