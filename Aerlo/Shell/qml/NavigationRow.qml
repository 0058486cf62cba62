import QtQuick

// A settings row that opens a drill-down page: the optional value and a chevron at the trailing edge. The whole
// row takes the click.
SettingsRow {
    id: row

    property string destination
    property string value

    signal activated(string destination)

    Accessible.role: Accessible.Link
    Accessible.name: title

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

    TapHandler { onTapped: row.activated(row.destination) }
}
