import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Settings

// The helper's row: its state in words and the one action that fits it; a spinner, and no button, while the
// helper is being checked or installed.
SettingsRow {
    id: row

    property string status
    signal install
    signal uninstall

    readonly property var look: SettingsLogic.helperRowLook(status)

    symbol: look.symbol
    tint: Theme.named(look.tint)
    title: look.title
    subtitle: look.subtitle

    Item {
        implicitWidth: row.look.control === "spinner" ? spinner.implicitWidth : button.implicitWidth
        implicitHeight: Math.max(spinner.implicitHeight, button.implicitHeight)

        Spinner {
            id: spinner
            objectName: "helperSpinner"
            visible: row.look.control === "spinner"
            busy: visible
            implicitWidth: 20
            implicitHeight: 20
        }
        RowButton {
            id: button
            objectName: "helperButton"
            visible: row.look.control !== "spinner"
            text: {
                switch (row.look.control) {
                case "uninstall": return qsTr("Uninstall Helper")
                case "install": return qsTr("Install Helper")
                case "approve": return qsTr("Ask Again")
                case "reinstall": return qsTr("Reinstall Helper")
                }
                return ""
            }
            tint: row.look.control === "uninstall" ? Theme.red : Theme.label
            onClicked: row.look.control === "uninstall" ? row.uninstall() : row.install()
        }
    }
}
