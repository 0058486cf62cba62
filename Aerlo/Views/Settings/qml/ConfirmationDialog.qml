import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The question asked before turning something protective off: a title, a message, "Cancel" (also Escape)
// and a destructive confirming button, the default one (also Return).
Sheet {
    id: dialog

    property string title
    property string message
    property string confirmText
    signal confirmed

    closesOnEscape: true
    sheetSize: Qt.size(340, implicitHeight)
    windowTitle: title

    function confirm() {
        close()
        confirmed()
    }

    contentItem: Column {
        padding: 20
        spacing: 12

        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: dialog.visible
            onActivated: dialog.confirm()
        }

        PanelText {
            width: dialog.width - 40
            text: dialog.title
            wrapMode: Text.Wrap
            font.pixelSize: Theme.title3Size
            font.weight: Font.DemiBold
        }
        PanelText {
            width: dialog.width - 40
            text: dialog.message
            wrapMode: Text.Wrap
            color: Theme.secondaryLabel
            font.pixelSize: Theme.bodySize
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 20
            spacing: 10
            RowButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            RowButton {
                objectName: "confirmButton"
                text: dialog.confirmText
                tint: Theme.red
                isProminent: true
                onClicked: dialog.confirm()
            }
        }
    }
}
