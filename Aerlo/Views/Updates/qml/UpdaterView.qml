import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The updater's window: what the check found, the download and its verification, or why it stopped, with
// the buttons each step offers. Texts are plain text.
Item {
    id: view

    required property QtObject updater
    property url appIcon: "qrc:/qt/qml/Aerlo/App/icons/aerlo.svg"

    readonly property string phase: updater.phase
    implicitWidth: 480
    implicitHeight: Math.max(icon.height, texts.implicitHeight) + buttons.height + 56

    Image {
        id: icon
        x: 20
        y: 20
        width: 64
        height: 64
        source: view.appIcon
        sourceSize: Qt.size(128, 128)
    }

    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: 16
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 20
        spacing: 8
        PanelText {
            objectName: "headline"
            width: parent.width
            wrapMode: Text.Wrap
            text: view.updater.headline
            font.pixelSize: Theme.title3Size
            font.weight: Font.DemiBold
        }
        PanelText {
            objectName: "detail"
            width: parent.width
            visible: text.length > 0
            wrapMode: Text.Wrap
            text: view.updater.detail
            font.pixelSize: Theme.bodySize
            color: Theme.secondaryLabel
        }
        ProgressBar {
            width: parent.width
            visible: view.phase === "checking" || view.phase === "downloading"
            indeterminate: true
        }
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        spacing: 8
        height: Theme.controlHeight("large")

        GlassButton {
            objectName: "laterButton"
            visible: view.phase === "available"
            controlSize: "large"
            text: qsTr("Later")
            onClicked: view.updater.closeWindow()
        }
        ProminentButton {
            objectName: "installButton"
            visible: view.phase === "available"
            text: qsTr("Install Update")
            onClicked: view.updater.installUpdate()
        }
        GlassButton {
            objectName: "revealButton"
            visible: view.phase === "ready"
            controlSize: "large"
            text: qsTr("Show in Files")
            onClicked: view.updater.revealPackage()
        }
        GlassButton {
            objectName: "cancelButton"
            visible: view.phase === "checking" || view.phase === "downloading"
            controlSize: "large"
            text: qsTr("Cancel")
            onClicked: view.updater.closeWindow()
        }
        ProminentButton {
            objectName: "doneButton"
            visible: view.phase === "upToDate" || view.phase === "ready" || view.phase === "failed"
            text: qsTr("OK")
            onClicked: view.updater.closeWindow()
        }
    }
}
