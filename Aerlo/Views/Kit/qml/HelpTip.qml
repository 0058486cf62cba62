import QtQuick
import Aerlo.Kit
import QtQuick.Templates as T

// The app's tooltip: the popover's colours and type, shown after a short rest of the pointer.
T.ToolTip {
    id: tip

    delay: Theme.toolTipDelay
    padding: 7
    leftPadding: 10
    rightPadding: 10
    x: parent ? (parent.width - implicitWidth) / 2 : 0
    y: -implicitHeight - 6
    implicitWidth: Math.min(contentItem.implicitWidth, 280) + leftPadding + rightPadding
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    contentItem: PanelText {
        text: tip.text
        width: Math.min(implicitWidth, 280)
        wrapMode: Text.Wrap
        font.pixelSize: Theme.calloutSize
    }
    background: Rectangle {
        radius: Theme.controlRadius
        color: Theme.popoverBackground
        border.color: Theme.glassEdge
    }
}
