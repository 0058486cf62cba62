import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The versions column's list: one row per release, newest first; only the rows on screen are made, however many
// versions the notes list. Its model is given once, as it is made.
ListView {
    id: list

    required property QtObject notes

    objectName: "versionList"
    clip: true
    topMargin: 64
    bottomMargin: 12
    spacing: 2
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {}
    header: PanelText {
        x: 10
        leftPadding: 10
        bottomPadding: 4
        text: qsTr("Versions")
        font.pixelSize: Theme.captionSize
        font.weight: Font.DemiBold
        color: Theme.secondaryLabel
    }
    delegate: VersionRow {
        required property string title
        required property int index
        x: 10
        width: 190
        releaseTitle: title
        isSelected: index === list.notes.selectedIndex
        onClicked: list.notes.select(index)
    }
}
