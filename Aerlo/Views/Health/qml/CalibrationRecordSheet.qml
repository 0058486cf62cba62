import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit
import Aerlo.Noise

// One record: what kind of run it was and when, its noise chart, its details, and Delete after a question.
// Return presses Done; Escape closes the question first, then the sheet.
Popup {
    id: sheet

    // {id, kind, date, calibration, details: [{label, value}], deleteMessage}.
    property var record: ({})
    property bool confirmingDelete: false
    signal deleteConfirmed

    onVisibleChanged: confirmingDelete = false
    width: 560
    // As tall as it needs within the window; the details scroll above the buttons when the window is short.
    height: Math.min(body.implicitHeight + buttons.implicitHeight + 64, parent ? parent.height - contentTop - 40 : 600)
    // Inside the window's content, below its menu bar, never over it.
    readonly property real contentTop: ApplicationWindow.menuBar ? ApplicationWindow.menuBar.height : 0
    parent: Overlay.overlay
    x: Math.round(((parent ? parent.width : width) - width) / 2)
    y: Math.round(contentTop + ((parent ? parent.height : height) - contentTop - height) / 2)
    modal: true
    focus: true
    dim: true
    padding: 0
    closePolicy: Popup.NoAutoClose
    background: Rectangle {
        radius: 14
        color: Theme.popoverBackground
        border.color: Theme.glassEdge
    }
    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.25) }

    contentItem: FocusScope {
        focus: true
        Keys.onReturnPressed: if (!sheet.confirmingDelete) sheet.close()
        Keys.onEnterPressed: if (!sheet.confirmingDelete) sheet.close()
        Keys.onEscapePressed: {
            if (sheet.confirmingDelete) sheet.confirmingDelete = false
            else sheet.close()
        }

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
                text: qsTr("Delete")
                onClicked: sheet.confirmingDelete = true
                Binding { target: deleteButton.contentItem; property: "color"; value: Theme.red }
            }
            Item { Layout.fillWidth: true }
            GlassButton {
                objectName: "doneButton"
                isProminent: true
                text: qsTr("Done")
                onClicked: sheet.close()
            }
        }

        // The question before deleting.
        Rectangle {
            anchors.fill: parent
            visible: sheet.confirmingDelete
            color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.25)
            radius: 14
            MouseArea { anchors.fill: parent }
            Rectangle {
                objectName: "deleteRecordAlert"
                anchors.centerIn: parent
                width: 300
                height: alertColumn.implicitHeight + 32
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
