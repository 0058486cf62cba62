import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The one sheet in which a noise measurement runs: ready (instructions and microphone), failed, measuring
// (progress) or result (the chart and rows, to save or delete), 500 × 600. It opens while the model wants a
// sheet and closes only through its buttons: while the fans are held or a result waits, no key and not the
// window's close button.
Sheet {
    id: sheet

    required property QtObject presenter
    readonly property string state: presenter.state
    readonly property var look: presenter.look(presenter.sheetPurpose)
    property bool confirmingDelete: false

    visible: presenter.sheetPurpose.length > 0
    onVisibleChanged: confirmingDelete = false
    // Each state starts at the top of its page.
    onStateChanged: page.contentY = 0
    sheetSize: Qt.size(500, 600)
    windowTitle: look.title
    onDismissRequested: cancelByKey()

    // Return starts or saves; Escape cancels only before a run.
    function acceptDefault() {
        if (confirmingDelete) return
        if (state === "result") presenter.save()
        else if (state !== "measuring" && presenter.canStart) presenter.start()
    }
    function cancelByKey() {
        if (confirmingDelete) confirmingDelete = false
        else if (state === "ready" || state === "failed") presenter.discard()
    }

    contentItem: FocusScope {
        focus: true
        Keys.onReturnPressed: sheet.acceptDefault()
        Keys.onEnterPressed: sheet.acceptDefault()
        Keys.onEscapePressed: sheet.cancelByKey()

        // The page scrolls between the header and the footer, never under them.
        Flickable {
            id: page
            objectName: "sheetPage"
            anchors.top: header.bottom
            anchors.bottom: footer.top
            width: parent.width
            contentHeight: pageColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            FocusScroller { flickable: page; within: pageColumn }

            Column {
                id: pageColumn
                x: 24
                width: sheet.width - 48
                topPadding: 24
                bottomPadding: 24
                spacing: 28

                Loader {
                    width: pageColumn.width
                    active: sheet.state === "measuring"
                    visible: active
                    sourceComponent: CalibrationProgress { presenter: sheet.presenter }
                }

                Loader {
                    objectName: "resultSection"
                    width: pageColumn.width
                    active: sheet.state === "result"
                    visible: active
                    sourceComponent: SettingsSection {
                        title: qsTr("Result")
                        footer: sheet.look.footer
                        Item {
                            implicitHeight: 248
                            NoiseChart {
                                objectName: "resultChart"
                                x: 14; y: 14
                                width: parent.width - 28
                                height: 220
                                calibration: sheet.presenter.result
                            }
                        }
                        Repeater {
                            model: sheet.presenter.resultRows
                            Column {
                                required property var modelData
                                SettingsDivider { width: parent.width }
                                SettingsRow {
                                    width: parent.width
                                    symbol: modelData.symbol
                                    tint: Theme.named(modelData.tint)
                                    title: modelData.title
                                    subtitle: modelData.subtitle
                                    PanelText {
                                        visible: text.length > 0
                                        text: modelData.value
                                        color: Theme.secondaryLabel
                                    }
                                }
                            }
                        }
                    }
                }

                Loader {
                    width: pageColumn.width
                    active: sheet.state === "ready" || sheet.state === "failed"
                    visible: active
                    sourceComponent: Column {
                        spacing: 28
                        Row {
                            visible: sheet.state === "failed"
                            spacing: 6
                            Icon { name: "exclamationmark.triangle.fill"; color: Theme.orange }
                            PanelText {
                                objectName: "failureLabel"
                                width: pageColumn.width - 30
                                text: sheet.presenter.failureMessage
                                wrapMode: Text.Wrap
                                font.pixelSize: Theme.calloutSize
                                color: Theme.orange
                            }
                        }
                        CalibrationInstructions { width: pageColumn.width }
                        MicrophoneSection { width: pageColumn.width; presenter: sheet.presenter }
                    }
                }
            }
        }

        Rectangle {
            id: header
            objectName: "sheetHeader"
            width: parent.width
            height: headerRow.implicitHeight + 36
            color: Theme.popoverBackground
            radius: 14
            // A line under the header once the page has scrolled beneath it.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.separator
                visible: page.contentY > 0
            }
            Row {
                id: headerRow
                x: 24; y: 18
                width: parent.width - 48
                spacing: 14
                IconTile {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: sheet.look.symbol
                    tint: Theme.named(sheet.look.tint)
                    size: 40
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: headerRow.width - 54
                    spacing: 2
                    PanelText {
                        objectName: "sheetTitle"
                        text: sheet.look.title
                        font.pixelSize: Theme.title3Size
                        font.weight: Font.DemiBold
                    }
                    PanelText {
                        width: parent.width
                        text: sheet.look.explanation
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.calloutSize
                        color: Theme.secondaryLabel
                    }
                }
            }
        }

        Rectangle {
            id: footer
            objectName: "sheetFooter"
            anchors.bottom: parent.bottom
            width: parent.width
            // As tall as what it holds, 14 above and below: the buttons, or the two-line sentence beside Stop.
            height: footerRow.implicitHeight + 28
            radius: 14
            color: Theme.popoverBackground
            Rectangle { width: parent.width; height: 1; color: Theme.separator }

            Row {
                id: footerRow
                objectName: "footerRow"
                x: 24
                y: 14
                width: parent.width - 48
                spacing: 10
                layoutDirection: Qt.LeftToRight

                PanelText {
                    objectName: "measuringNote"
                    visible: sheet.state === "measuring"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - stopButton.width - 10
                    text: qsTr("Stay quiet nearby. Stopping returns the fans to how they were set.")
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.calloutSize
                    color: Theme.secondaryLabel
                }
                GlassButton {
                    id: stopButton
                    objectName: "stopButton"
                    controlSize: "large"
                    visible: sheet.state === "measuring"
                    tint: Theme.red
                    text: qsTr("Stop")
                    onClicked: sheet.presenter.stop()
                }

                GlassButton {
                    id: deleteButton
                    objectName: "deleteButton"
                    controlSize: "large"
                    visible: sheet.state === "result"
                    tint: Theme.red
                    text: qsTr("Delete")
                    onClicked: sheet.confirmingDelete = true
                }
                Item {
                    visible: sheet.state === "result"
                    width: parent.width - deleteButton.width - saveButton.width - 20
                    height: 1
                }
                GlassButton {
                    id: saveButton
                    objectName: "saveButton"
                    controlSize: "large"
                    visible: sheet.state === "result"
                    isProminent: true
                    text: qsTr("Save")
                    onClicked: sheet.presenter.save()
                }

                GlassButton {
                    id: cancelButton
                    objectName: "cancelButton"
                    controlSize: "large"
                    visible: sheet.state === "ready" || sheet.state === "failed"
                    text: qsTr("Cancel")
                    onClicked: sheet.presenter.discard()
                }
                PanelText {
                    objectName: "helperHint"
                    visible: (sheet.state === "ready" || sheet.state === "failed")
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - cancelButton.width - startButton.width - 20
                    horizontalAlignment: Text.AlignRight
                    text: sheet.presenter.helperReady ? "" : qsTr("Install the helper in Fan Control first.")
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.calloutSize
                    color: Theme.secondaryLabel
                }
                GlassButton {
                    id: startButton
                    objectName: "startButton"
                    controlSize: "large"
                    visible: sheet.state === "ready" || sheet.state === "failed"
                    isProminent: true
                    text: sheet.presenter.startText
                    enabled: sheet.presenter.canStart
                    onClicked: sheet.presenter.start()
                }
            }
        }

        // The delete confirmation.
        Rectangle {
            anchors.fill: parent
            visible: sheet.confirmingDelete
            color: Qt.rgba(0, 0, 0, Theme.dark ? 0.45 : 0.25)
            radius: 14
            MouseArea { anchors.fill: parent }
            Rectangle {
                objectName: "deleteAlert"
                anchors.centerIn: parent
                width: 300
                height: alertColumn.implicitHeight + 32
                radius: 12
                color: Theme.popoverBackground
                border.color: Theme.glassEdge
                Column {
                    id: alertColumn
                    x: 16; y: 16
                    width: parent.width - 32
                    spacing: 10
                    PanelText {
                        width: parent.width
                        text: qsTr("Delete this result?")
                        font.weight: Font.DemiBold
                        horizontalAlignment: Text.AlignHCenter
                    }
                    PanelText {
                        width: parent.width
                        text: qsTr("The measurement isn't saved, and nothing changes in Noise mode or Health.")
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
                            objectName: "alertDeleteButton"
                            tint: Theme.red
                            text: qsTr("Delete")
                            controlHeight: 30
                            onClicked: {
                                sheet.confirmingDelete = false
                                sheet.presenter.discard()
                            }
                        }
                    }
                }
            }
        }
    }
}
