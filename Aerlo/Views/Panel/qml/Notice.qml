import QtQuick
import Aerlo.Kit
import QtQuick.Layouts

// A tinted rounded card with a title, a message and a prominent button at its trailing edge: the helper banner
// and the calibration prompt.
Rectangle {
    id: notice

    property string symbol
    property string title
    property string message
    property string buttonText
    property bool buttonEnabled: true

    signal clicked()

    implicitHeight: column.implicitHeight + 28
    radius: Theme.bannerRadius
    color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                   Theme.quaternaryFill.a * 0.5)

    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: notice.width - 28
        spacing: 10

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                spacing: 6
                Icon {
                    visible: notice.symbol.length > 0
                    name: notice.symbol
                    size: Theme.headlineSize + 3
                    color: Theme.accent
                }
                PanelText {
                    objectName: "noticeTitle"
                    text: notice.title
                    font.weight: Font.DemiBold
                }
            }
            PanelText {
                objectName: "noticeMessage"
                Layout.fillWidth: true
                text: notice.message
                wrapMode: Text.Wrap
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
            }
        }

        ProminentButton {
            objectName: "noticeButton"
            Layout.alignment: Qt.AlignRight
            text: notice.buttonText
            enabled: notice.buttonEnabled
            onClicked: notice.clicked()
        }
    }
}
