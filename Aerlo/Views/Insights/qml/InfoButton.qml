import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The "info.circle" button beside a card's title: pressing it opens a popover with `text` (it does not
// toggle); the popover closing sets `showing` back. It takes no keyboard focus: `text` is its hover help and
// its accessible description.
Item {
    id: button

    property string text
    property bool showing: false

    implicitWidth: 16
    implicitHeight: 16
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("More Information")
    Accessible.description: text

    Icon {
        anchors.centerIn: parent
        name: "info.circle"
        size: 14
        color: Theme.secondaryLabel
    }
    HoverHandler { id: hover }
    HelpTip { objectName: "infoTip"; visible: hover.hovered && !button.showing; text: button.text }
    TapHandler { onTapped: button.showing = true }

    Popup {
        objectName: "infoPopover"
        visible: button.showing
        y: button.height + 4
        x: (button.width - width) / 2
        width: 280 + 28
        padding: 14
        onClosed: button.showing = false
        focus: true
        background: Rectangle {
            radius: Theme.menuRadius
            color: Theme.popoverBackground
            border.color: Theme.glassEdge
        }
        contentItem: PanelText {
            text: button.text
            wrapMode: Text.Wrap
            font.pixelSize: Theme.calloutSize
        }
    }
}
