import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit

// The release notes in the one window-modal sheet (780 × 600, the Kit's `Sheet`): the versions on the left,
// the chosen version's notes on the right, a close button (Escape) and, while the notes are being or have been
// translated, the button that switches between translation and original. Loading, failure with "Try Again" and
// an empty document each have their own face. Opening it loads afresh; closing it ends a load and a
// translation under way.
Sheet {
    id: sheet

    required property QtObject notes
    property url appIcon: "qrc:/qt/qml/Aerlo/App/icons/aerlo.svg"

    sheetSize: Qt.size(780, 600)
    windowTitle: qsTr("Release Notes")
    closesOnEscape: true
    background: Rectangle { color: Theme.windowBackground }

    onAboutToShow: notes.open()
    onClosed: notes.close()

    readonly property string state: notes.state

    // A new versions list for every load and a new pane for every choice, each made a slice at a time between
    // frames, so no frame waits for them however long the notes are. Each takes its rows once, as it is made:
    // the one it replaces is never refilled on the way out.
    function showVersions() {
        if (notes.versions.count > 0) versionColumn.setSource("VersionList.qml", {"notes": notes, "model": notes.versions})
        else versionColumn.source = ""
    }
    // The same release in other words: the pane keeps its place and takes the header as worded now, also
    // when it was still being made as the words changed.
    function rewordHeader() {
        if (detail.item && detail.item.release.build === notes.selected.build) detail.item.release = notes.selected
    }
    function showSelected() {
        if (notes.selectedIndex >= 0)
            detail.setSource("ReleaseDetail.qml", {"objectName": "detail", "release": notes.selected,
                                                   "rows": notes.rows, "appIcon": appIcon})
        else detail.source = ""
    }
    Connections {
        target: sheet.notes
        function onVersionsChanged() { sheet.showVersions() }
        function onRowsChanged() { sheet.showSelected() }
        function onReworded() { sheet.rewordHeader() }
    }
    Component.onCompleted: {
        showVersions()
        showSelected()
    }

    contentItem: Item {
        // Loading
        Column {
            anchors.centerIn: parent
            visible: sheet.state === "loading"
            spacing: 10
            Spinner {
                anchors.horizontalCenter: parent.horizontalCenter
                busy: parent.visible
            }
            PanelText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Loading release notes")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.bodySize
            }
        }

        // Failed, or nothing published yet
        Column {
            objectName: "unavailable"
            anchors.centerIn: parent
            width: 420
            visible: sheet.state === "failed" || (sheet.state === "loaded" && sheet.notes.versions.count === 0)
            spacing: 10
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: sheet.state === "failed" ? "wifi.exclamationmark" : "doc.text"
                size: 44
                color: Theme.secondaryLabel
            }
            PanelText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: sheet.state === "failed" ? qsTr("Release Notes Unavailable") : qsTr("No Release Notes Yet")
                font.pixelSize: Theme.title2Size
                font.weight: Font.DemiBold
            }
            PanelText {
                objectName: "failureMessage"
                width: parent.width
                visible: sheet.state === "failed"
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: sheet.notes.message
                color: Theme.secondaryLabel
                font.pixelSize: Theme.bodySize
            }
            GlassButton {
                objectName: "tryAgain"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: sheet.state === "failed"
                controlHeight: 30
                text: qsTr("Try Again")
                onClicked: sheet.notes.retry()
            }
        }

        // The notes
        RowLayout {
            anchors.fill: parent
            spacing: 0
            visible: sheet.state === "loaded" && sheet.notes.versions.count > 0

            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 210
                color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                               Theme.quaternaryFill.a * 0.35)
                Loader {
                    id: versionColumn
                    anchors.fill: parent
                    asynchronous: true
                }
            }
            Rectangle {
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                color: Theme.separator
            }
            Loader {
                id: detail
                Layout.fillHeight: true
                Layout.fillWidth: true
                asynchronous: true
                onLoaded: sheet.rewordHeader()
            }
        }

        GlassButton {
            objectName: "closeButton"
            x: 14
            y: 14
            isCircle: true
            controlSize: "extraLarge"
            helpText: qsTr("Close")
            Accessible.name: qsTr("Close")
            onClicked: sheet.close()
            Icon {
                anchors.centerIn: parent
                name: "xmark"
                size: 16
                color: Theme.label
            }
        }

        GlassButton {
            id: translation
            objectName: "translationButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 14
            visible: sheet.notes.offersTranslation
            enabled: !sheet.notes.isTranslating
            controlSize: "extraLarge"
            text: sheet.notes.isTranslating ? qsTr("Translating")
                : sheet.notes.showsOriginal ? qsTr("Show Translation") : qsTr("Show Original")
            onClicked: sheet.notes.showsOriginal = !sheet.notes.showsOriginal
            contentItem: Item {
                implicitWidth: label.implicitWidth
                implicitHeight: label.implicitHeight
                Row {
                    id: label
                    anchors.centerIn: parent
                    spacing: 6
                    Spinner {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: sheet.notes.isTranslating
                        busy: visible
                        padding: 0
                        implicitWidth: 16
                        implicitHeight: 16
                    }
                    PanelText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: translation.text
                        color: translation.enabled ? Theme.label : Theme.disabledLabel
                        font.pixelSize: Theme.bodySize
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
}
