import QtQuick
import QtQuick.Templates as T
import Aerlo.Kit

// One version in the list: "2.1 (41)" with the Installed badge on the running build, and the release's title.
T.AbstractButton {
    id: row

    required property string versionText
    required property string releaseTitle
    required property bool installed
    required property bool isSelected

    implicitWidth: 190
    implicitHeight: content.implicitHeight + topPadding + bottomPadding
    leftPadding: 10
    rightPadding: 10
    topPadding: 8
    bottomPadding: 8
    Accessible.role: Accessible.ListItem
    Accessible.selected: isSelected
    Accessible.name: versionText

    background: Rectangle {
        radius: 10
        color: row.isSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.18) : "transparent"
    }

    contentItem: Column {
        id: content
        spacing: 2
        Item {
            width: parent.width
            height: Math.max(versionLabel.implicitHeight, badge.height)
            PanelText {
                id: versionLabel
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 4 : 0))
                text: row.versionText
                font.pixelSize: Theme.bodySize
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Rectangle {
                id: badge
                visible: row.installed
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: badgeText.implicitWidth + 12
                height: badgeText.implicitHeight + 2
                radius: height / 2
                color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, row.isSelected ? 0.3 : 0.2)
                PanelText {
                    id: badgeText
                    anchors.centerIn: parent
                    text: qsTr("Installed")
                    font.pixelSize: Theme.caption2Size
                    font.weight: Font.DemiBold
                }
            }
        }
        NoteText {
            width: parent.width
            visible: text.length > 0
            text: row.releaseTitle
            elide: Text.ElideRight
            font.pixelSize: Theme.calloutSize
            color: Theme.secondaryLabel
        }
    }

    FocusRing { controlRadius: 10 }
}
