import QtQuick
import Aerlo.Kit
import QtQuick.Templates as T

// An entry of the More menu: its icon and title; destructive entries in red.
T.MenuItem {
    id: item

    property string symbol
    property bool isDestructive: false

    implicitWidth: 210
    implicitHeight: 28
    leftPadding: 8
    rightPadding: 8
    hoverEnabled: true

    contentItem: Row {
        spacing: 8
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: item.symbol
            size: 15
            color: item.highlighted ? "white" : item.isDestructive ? Theme.red : Theme.label
        }
        PanelText {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            font.pixelSize: Theme.bodySize
            color: item.highlighted ? "white" : item.isDestructive ? Theme.red : Theme.label
        }
    }
    background: Rectangle {
        radius: 6
        color: item.highlighted ? Theme.accent : "transparent"
    }
}
