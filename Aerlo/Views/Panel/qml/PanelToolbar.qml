import QtQuick
import Aerlo.Kit

// The main window's toolbar items: the temperature readout and the More menu at the trailing end.
Rectangle {
    id: toolbar

    property var model

    implicitHeight: 44
    color: Theme.windowBackground

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: readout.implicitWidth + 16
            height: 28
            TemperatureReadout {
                id: readout
                anchors.centerIn: parent
                model: toolbar.model
            }
        }
        MoreMenu {
            anchors.verticalCenter: parent.verticalCenter
            model: toolbar.model
            isMenuBar: false
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.separator
    }
}
