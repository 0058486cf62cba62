import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The reports as Aerlo would send them with the current choices, and "Upload Now" with how it went.
DetailSheet {
    id: sheet

    required property QtObject sharing

    objectName: "sharedDataSheet"
    title: qsTr("Shared Data")
    subtitle: qsTr("This is exactly what Aerlo sends with your current settings.")
    sheetSize: Qt.size(640, 480)

    TextEdit {
        objectName: "sharedDataText"
        width: parent ? parent.width : 0
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        text: sheet.sharing.preview
        color: Theme.label
        selectionColor: Theme.accent
        font.family: "monospace"
        font.pixelSize: Theme.calloutSize
    }

    leading: [
        Row {
            spacing: 12
            GlassButton {
                objectName: "uploadNowButton"
                anchors.verticalCenter: parent.verticalCenter
                controlSize: "large"
                text: qsTr("Upload Now")
                enabled: sheet.sharing.canUpload
                onClicked: sheet.sharing.uploadNow()
            }
            Spinner {
                objectName: "uploadSpinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: sheet.sharing.isSending
                busy: visible
                width: 20
                height: 20
            }
            PanelText {
                objectName: "noReportServer"
                anchors.verticalCenter: parent.verticalCenter
                visible: !sheet.sharing.hasReportServer
                text: qsTr("No report server is set, so nothing is uploaded.")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
            }
            PanelText {
                objectName: "uploadFailed"
                anchors.verticalCenter: parent.verticalCenter
                visible: !sheet.sharing.isSending && sheet.sharing.result === "failed"
                // True whether the server was unreachable, silent or answered with an error.
                text: qsTr("The report server didn't accept the reports. Try again later.")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
            }
            Row {
                objectName: "uploadSent"
                anchors.verticalCenter: parent.verticalCenter
                visible: !sheet.sharing.isSending && sheet.sharing.result === "sent"
                spacing: 4
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.circle.fill"
                    size: 16
                    color: Theme.green
                }
                PanelText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Sent")
                    color: Theme.green
                }
            }
        }
    ]
}
