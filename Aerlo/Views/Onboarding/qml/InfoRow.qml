import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// A row of the modes and sharing pages: a 36-point icon tile, then the title over its detail, and whatever
// the row adds below them (the mode's bar, the privacy link). One accessibility element.
RowLayout {
    id: row

    property string symbol
    property color tint: Theme.gray
    property string title
    property string detail
    default property alias extra: below.data

    spacing: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + detail

    IconTile {
        Layout.alignment: Qt.AlignTop
        symbol: row.symbol
        tint: row.tint
        size: 36
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        spacing: 3
        PanelText {
            Layout.fillWidth: true
            text: row.title
            font.pixelSize: Theme.headlineSize
            font.weight: Font.DemiBold
        }
        PanelText {
            Layout.fillWidth: true
            text: row.detail
            color: Theme.secondaryLabel
            font.pixelSize: Theme.calloutSize
            wrapMode: Text.Wrap
        }
        ColumnLayout {
            id: below
            Layout.fillWidth: true
            spacing: 0
            visible: children.length > 0
        }
    }
}
