import QtQuick
import Aerlo.Kit

// Said where two setups cannot be compared yet.
Column {
    id: note

    property string detail

    spacing: 4
    PanelText {
        text: qsTr("Not enough comparable data")
        font.pixelSize: Theme.calloutSize
        font.weight: Font.Medium
    }
    PanelText {
        width: note.width
        text: note.detail
        wrapMode: Text.Wrap
        color: Theme.secondaryLabel
        font.pixelSize: Theme.calloutSize
    }
}
