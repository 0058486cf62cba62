import QtQuick
import Aerlo.Kit
import QtQuick.Templates as T

// An entry of the app's menus: an optional symbol, the title, and at the trailing end the keyboard shortcut of
// its action when it has one, or a check mark when it is checked. Destructive entries are red.
T.MenuItem {
    id: item

    property string symbol
    property bool isDestructive: false
    readonly property string shortcutText: action ? KitLogic.shortcutText(action.shortcut) : ""
    readonly property color tint: !enabled ? Theme.disabledLabel
                                 : highlighted ? Theme.menuHighlightLabel
                                 : isDestructive ? Theme.red : Theme.label

    implicitWidth: leftPadding + content.implicitWidth + rightPadding
    implicitHeight: visible ? 28 : 0
    leftPadding: 8
    rightPadding: 10
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    contentItem: Item {
        id: content
        implicitWidth: leading.implicitWidth + (item.checked ? 24 + check.width
                                               : trailing.text.length > 0 ? 24 + trailing.implicitWidth : 0)
        implicitHeight: 20
        Row {
            id: leading
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Icon {
                visible: item.symbol.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: item.symbol
                size: 15
                color: item.tint
            }
            PanelText {
                anchors.verticalCenter: parent.verticalCenter
                text: item.text
                font: item.font
                color: item.tint
            }
        }
        PanelText {
            id: trailing
            objectName: "shortcut"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: !item.checked
            text: item.shortcutText
            font: item.font
            color: item.highlighted || !item.enabled ? item.tint : Theme.secondaryLabel
        }
        Icon {
            id: check
            visible: item.checked
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark"
            size: 14
            color: item.tint
        }
    }

    background: Rectangle {
        radius: 6
        color: item.highlighted && item.enabled ? Theme.menuHighlight : "transparent"
    }
}
