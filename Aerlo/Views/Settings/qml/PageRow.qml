import QtQuick
import Aerlo.Kit

// A settings row that is a button as a whole: a page of the web sheet, a link to the browser, the
// notification settings. With `showsChevron` a chevron sits at its trailing edge, after any control given.
Item {
    id: row

    property string symbol
    property color tint: Theme.gray
    property string title
    property string subtitle
    property bool showsChevron: true
    property bool clickable: true
    default property alias control: holder.data
    signal clicked

    implicitHeight: content.implicitHeight
    Accessible.role: clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: title

    SettingsRow {
        id: content
        width: row.width
        symbol: row.symbol
        tint: row.tint
        title: row.title
        subtitle: row.subtitle

        Row {
            id: holder
            spacing: 6
            Icon {
                visible: row.showsChevron
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron.right"
                size: 16
                color: Theme.tertiaryLabel
            }
        }
    }

    TapHandler {
        enabled: row.clickable
        onTapped: row.clicked()
    }
    TabStop {
        anchors.fill: parent
        enabled: row.clickable
        radius: 6
        onActivated: row.clicked()
    }
}
