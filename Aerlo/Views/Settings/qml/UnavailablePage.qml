import QtQuick
import Aerlo.Kit

// The page of a tab or destination whose content is not in this version of Aerlo yet.
Item {
    id: page

    property string title

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 380)
        spacing: 12

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "hourglass"
            size: 36
            color: Theme.secondaryLabel
        }
        PanelText {
            objectName: "unavailableTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.title
            font.pixelSize: Theme.title3Size
            font.weight: Font.DemiBold
        }
        PanelText {
            objectName: "unavailableMessage"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("This page is not available in this version of Aerlo yet.")
            color: Theme.secondaryLabel
        }
    }
}
