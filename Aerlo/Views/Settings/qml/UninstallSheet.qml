import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit

// The uninstaller's sheet, shown while the model holds an uninstall stage: the question with what uninstalling
// does, then each step as it runs, or why it stopped. Only its own buttons close it: "Cancel" (also Escape)
// before it starts, "OK" (also Return) after a failure; nothing closes it while a step runs.
Sheet {
    id: sheet

    required property QtObject presenter
    readonly property string stage: presenter.uninstallStage

    sheetSize: Qt.size(480, implicitHeight)
    readonly property string heading: stage === "failed" ? qsTr("Uninstall Didn't Finish") : qsTr("Uninstall Aerlo?")
    // The toolkit writes the app's name after the frame's title, so the title leaves it out.
    windowTitle: stage === "failed" ? heading : qsTr("Uninstall")
    visible: stage.length > 0
    // The window's close button does what Escape does: it cancels before the uninstall starts.
    onDismissRequested: if (stage === "confirm") presenter.dismissUninstall()
    onClosed: if (stage.length > 0 && stage !== "working") presenter.dismissUninstall()

    contentItem: ColumnLayout {
        spacing: 18

        Shortcut {
            sequence: "Escape"
            enabled: sheet.visible && sheet.stage === "confirm"
            onActivated: sheet.presenter.dismissUninstall()
        }
        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: sheet.visible && sheet.stage === "failed"
            onActivated: sheet.presenter.dismissUninstall()
        }

        RowLayout {
            visible: sheet.stage !== "working"
            Layout.margins: 24
            Layout.bottomMargin: 0
            spacing: 14
            IconTile {
                Layout.alignment: Qt.AlignTop
                symbol: sheet.stage === "failed" ? "exclamationmark.triangle.fill" : "trash.fill"
                tint: sheet.stage === "failed" ? Theme.orange : Theme.red
                size: 40
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                PanelText {
                    objectName: "uninstallTitle"
                    text: sheet.heading
                    font.pixelSize: Theme.title3Size
                    font.weight: Font.DemiBold
                }
                PanelText {
                    objectName: "uninstallMessage"
                    Layout.fillWidth: true
                    wrapMode: Text.Wrap
                    text: sheet.stage === "failed" ? sheet.presenter.uninstallText
                                                   : qsTr("Aerlo removes itself and everything it stored on this computer. This can't be undone.")
                    color: Theme.secondaryLabel
                }
            }
        }

        ColumnLayout {
            visible: sheet.stage === "confirm" || sheet.stage === ""
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 10
            Repeater {
                model: [
                    { symbol: "fan", text: qsTr("Returns the fans to automatic control and removes Aerlo's helper.") },
                    { symbol: "internaldrive", text: qsTr("Deletes your settings, learning and calibration records from this computer.") },
                    { symbol: "trash", text: qsTr("Moves Aerlo to the Trash and quits.") }
                ]
                delegate: RowLayout {
                    required property var modelData
                    spacing: 8
                    Item {
                        Layout.preferredWidth: 20
                        Layout.preferredHeight: 20
                        Icon {
                            anchors.centerIn: parent
                            name: modelData.symbol
                            size: 16
                            color: Theme.secondaryLabel
                        }
                    }
                    PanelText {
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: modelData.text
                        font.pixelSize: Theme.bodySize
                    }
                }
            }
        }

        RowLayout {
            visible: sheet.stage === "working"
            Layout.fillWidth: true
            Layout.minimumHeight: 80
            Layout.margins: 24
            spacing: 14
            Item { Layout.fillWidth: true }
            Spinner {
                busy: sheet.stage === "working"
                implicitWidth: 28
                implicitHeight: 28
            }
            PanelText {
                objectName: "uninstallStep"
                text: sheet.stage === "working" ? sheet.presenter.uninstallText : ""
                font.weight: Font.DemiBold
            }
            Item { Layout.fillWidth: true }
        }

        RowLayout {
            visible: sheet.stage !== "working"
            Layout.margins: 24
            Layout.topMargin: 0
            spacing: 10
            Item { Layout.fillWidth: true }
            RowButton {
                objectName: "cancelUninstall"
                visible: sheet.stage !== "failed"
                controlSize: "large"
                text: qsTr("Cancel")
                onClicked: sheet.presenter.dismissUninstall()
            }
            RowButton {
                objectName: "confirmUninstall"
                visible: sheet.stage !== "failed"
                controlSize: "large"
                isProminent: true
                tint: Theme.red
                text: qsTr("Uninstall")
                onClicked: sheet.presenter.confirmUninstall()
            }
            RowButton {
                objectName: "okUninstall"
                visible: sheet.stage === "failed"
                controlSize: "large"
                isProminent: true
                text: qsTr("OK")
                onClicked: sheet.presenter.dismissUninstall()
            }
        }
    }
}
