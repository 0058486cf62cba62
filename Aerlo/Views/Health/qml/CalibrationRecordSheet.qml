import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit
import Aerlo.Noise

// One record: what kind of run it was and when, its noise chart, its details, and Delete after a question,
// 560 wide and as tall as it needs. Return presses Done; Escape (or the window's close button) closes the
// question first, then the sheet.
Sheet {
    id: sheet

    // {id, kind, date, calibration, details: [{label, value}], deleteMessage}.
    property var record: ({})
    property bool confirmingDelete: false
    signal deleteConfirmed

    onVisibleChanged: confirmingDelete = false
    onConfirmingDeleteChanged: confirmingDelete ? alert.open() : alert.close()
    // The details scroll above the buttons on a screen too short for them.
    sheetSize: Qt.size(560, body.implicitHeight + buttons.implicitHeight + 64)
    windowTitle: record.kind || ""
    onDismissRequested: cancelByKey()

    function cancelByKey() {
        if (confirmingDelete) confirmingDelete = false
        else close()
    }

    contentItem: FocusScope {
        focus: true
        Keys.onReturnPressed: if (!sheet.confirmingDelete) sheet.close()
        Keys.onEnterPressed: if (!sheet.confirmingDelete) sheet.close()
        Keys.onEscapePressed: sheet.cancelByKey()

        Flickable {
            anchors.fill: parent
            anchors.bottomMargin: buttons.implicitHeight + 40
            contentHeight: body.implicitHeight + 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: body
                x: 24
                y: 24
                width: parent.width - 48
                spacing: 16

                Column {
                    spacing: 2
                    PanelText {
                        objectName: "recordKind"
                        text: sheet.record.kind || ""
                        font.pixelSize: Theme.title3Size
                        font.weight: Font.DemiBold
                    }
                    PanelText {
                        objectName: "recordDate"
                        text: sheet.record.date || ""
                        color: Theme.secondaryLabel
                        font.pixelSize: Theme.bodySize
                    }
                }

                NoiseChart {
                    objectName: "recordChart"
                    width: parent.width
                    height: 240
                    calibration: sheet.record.calibration
                }

                GridLayout {
                    columns: 2
                    columnSpacing: 16
                    rowSpacing: 6
                    Repeater {
                        model: sheet.record.details || []
                        delegate: PanelText {
                            required property var modelData
                            required property int index
                            objectName: "detail-" + modelData.label
                            Layout.row: index
                            Layout.column: 0
                            text: modelData.label
                            color: Theme.secondaryLabel
                            font.pixelSize: Theme.calloutSize
                        }
                    }
                    Repeater {
                        model: sheet.record.details || []
                        delegate: PanelText {
                            required property var modelData
                            required property int index
                            objectName: "value-" + modelData.label
                            Layout.row: index
                            Layout.column: 1
                            text: modelData.value
                            font.pixelSize: Theme.calloutSize
                        }
                    }
                }
            }
        }

        RowLayout {
            id: buttons
            x: 24
            width: parent.width - 48
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 24
            spacing: 10
            GlassButton {
                id: deleteButton
                objectName: "deleteRecordButton"
                controlSize: "large"
                text: qsTr("Delete")
                onClicked: sheet.confirmingDelete = true
                Binding { target: deleteButton.contentItem; property: "color"; value: Theme.red }
            }
            Item { Layout.fillWidth: true }
            GlassButton {
                objectName: "doneButton"
                controlSize: "large"
                isProminent: true
                text: qsTr("Done")
                onClicked: sheet.close()
            }
        }

        // The question before deleting, over the dimmed sheet.
        Popup {
            id: alert
            x: Math.round((parent.width - width) / 2)
            y: Math.round((parent.height - height) / 2)
            onClosed: sheet.confirmingDelete = false
            modal: true
            focus: true
            padding: 0
            closePolicy: Popup.CloseOnEscape
            Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.25) }
            background: null
            contentItem: Rectangle {
                objectName: "deleteRecordAlert"
                implicitWidth: 300
                implicitHeight: alertColumn.implicitHeight + 32
                radius: 12
                color: Theme.popoverBackground
                border.color: Theme.glassEdge
                Column {
                    id: alertColumn
                    x: 16
                    y: 16
                    width: parent.width - 32
                    spacing: 10
                    PanelText {
                        width: parent.width
                        text: qsTr("Delete this record?")
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                    }
                    PanelText {
                        objectName: "deleteRecordMessage"
                        width: parent.width
                        text: sheet.record.deleteMessage || ""
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.calloutSize
                        color: Theme.secondaryLabel
                    }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10
                        GlassButton {
                            objectName: "alertCancelButton"
                            text: qsTr("Cancel")
                            controlHeight: 30
                            onClicked: sheet.confirmingDelete = false
                        }
                        GlassButton {
                            id: alertDelete
                            objectName: "alertDeleteButton"
                            text: qsTr("Delete")
                            controlHeight: 30
                            Binding { target: alertDelete.contentItem; property: "color"; value: Theme.red }
                            onClicked: {
                                sheet.confirmingDelete = false
                                sheet.deleteConfirmed()
                                sheet.close()
                            }
                        }
                    }
                }
            }
        }
    }
}
