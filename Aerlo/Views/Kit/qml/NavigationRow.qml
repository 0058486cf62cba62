import QtQuick

// A settings row that opens a drill-down page: the optional value and a chevron at the trailing edge. The whole
// row takes the click.
Item {
    id: row

    property string destination
    property string symbol
    property color tint: Theme.gray
    property string title
    property string subtitle
    property string value

    signal activated(string destination)

    implicitHeight: content.implicitHeight
    Accessible.role: Accessible.Link
    Accessible.name: title

    SettingsRow {
        id: content
        width: row.width
        symbol: row.symbol
        tint: row.tint
        title: row.title
        subtitle: row.subtitle

        Row {
            spacing: 6
            PanelText {
                visible: row.value.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: row.value
                color: Theme.secondaryLabel
                font.pixelSize: Theme.bodySize
            }
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.right"
                size: 16
                color: Theme.tertiaryLabel
            }
        }
    }

    TapHandler { onTapped: row.activated(row.destination) }
    TabStop {
        anchors.fill: parent
        radius: 6
        onActivated: row.activated(row.destination)
    }
}
