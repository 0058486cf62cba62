import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Panel

// A window's page while its real content is not part of the app yet: a title, a line and an optional button.
Rectangle {
    id: page

    property string title
    property string message
    property string buttonText
    signal buttonClicked

    implicitWidth: 460
    implicitHeight: column.implicitHeight + 2 * 32
    color: Theme.windowBackground

    Column {
        id: column
        anchors.centerIn: parent
        width: parent.width - 2 * 32
        spacing: 14

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "fan.fill"
            size: 44
            color: Theme.accent
        }
        PanelText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: page.title
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
        }
        PanelText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: page.message
            color: Theme.secondaryLabel
        }
        ProminentButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.buttonText.length > 0
            text: page.buttonText
            onClicked: page.buttonClicked()
        }
    }
}
