import QtQuick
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

    // A window of its own, so it stays whole where the card stands near the bottom of its window.
    Popover {
        objectName: "infoPopover"
        target: button
        visible: button.showing
        width: 280 + 28
        padding: 14
        onClosed: button.showing = false
        contentItem: PanelText {
            text: button.text
            wrapMode: Text.Wrap
            font.pixelSize: Theme.calloutSize
        }
    }
}
