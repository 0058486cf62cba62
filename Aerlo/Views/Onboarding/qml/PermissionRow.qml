import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// One optional permission: what it is for, and by its state an "Allow" button, a green check, or a way to the
// desktop's settings where it was refused (only where the desktop has a page for it).
RowLayout {
    id: row

    property string symbol
    property color tint
    property string title
    property string detail
    // "notAsked", "allowed" or "refused".
    property string permission: "notAsked"
    property bool opensSettings: false
    // Why the permission is off, shown over the settings button.
    property string refusedHelp
    signal allow
    signal openSettings

    spacing: 12

    IconTile { symbol: row.symbol; tint: row.tint; size: 26 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 1
        PanelText { Layout.fillWidth: true; text: row.title; font.pixelSize: Theme.bodySize }
        PanelText {
            Layout.fillWidth: true
            text: row.detail
            font.pixelSize: Theme.captionSize
            color: Theme.secondaryLabel
            wrapMode: Text.Wrap
        }
    }
    Item {
        implicitWidth: Math.max(allowButton.implicitWidth, settingsButton.implicitWidth, unavailable.implicitWidth,
                                 check.width)
        implicitHeight: 26
        GlassButton {
            id: allowButton
            objectName: "allow"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.permission === "notAsked"
            controlHeight: 26
            text: qsTr("Allow")
            onClicked: row.allow()
        }
        GlassButton {
            id: settingsButton
            objectName: "settings"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.permission === "refused" && row.opensSettings
            controlHeight: 26
            text: qsTr("Settings")
            helpText: row.refusedHelp
            onClicked: row.openSettings()
        }
        // Where the desktop has no page to change it, the reason is all there is to give.
        PanelText {
            id: unavailable
            objectName: "unavailable"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.permission === "refused" && !row.opensSettings
            text: qsTr("Unavailable")
            font.pixelSize: Theme.captionSize
            color: Theme.secondaryLabel
            HoverHandler { id: hover }
            HelpTip { text: row.refusedHelp; visible: hover.hovered }
        }
        Icon {
            id: check
            objectName: "allowed"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.circle.fill"
            size: Theme.title3Size
            color: Theme.green
            scale: row.permission === "allowed" ? 1 : 0
            opacity: scale
            Behavior on scale { Spring { response: 0.5 } }
        }
    }
}
