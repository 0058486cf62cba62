import QtQuick
import QtQuick.Templates as T

// The bordered capsule button of a settings row; `tint` colours a destructive one's title, `isProminent` fills
// it with the accent (or the tint).
T.Button {
    id: button

    property color tint: Theme.label
    property bool isProminent: false
    // One of the Theme's control sizes by word.
    property string controlSize: "regular"

    implicitHeight: Theme.controlHeight(controlSize)
    implicitWidth: contentItem.implicitWidth + implicitHeight - 2
    opacity: enabled ? 1 : 0.45
    hoverEnabled: true
    Accessible.name: text

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.isProminent ? "white" : button.tint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.weight: Font.Medium
    }

    background: Rectangle {
        radius: height / 2
        readonly property color fill: button.tint === Theme.label ? Theme.accent : button.tint
        color: button.isProminent ? (button.down ? Qt.darker(fill, 1.15) : fill)
                                  : (button.down ? Theme.quaternaryFill : button.hovered ? Theme.glassHover : Theme.glass)
        border.color: button.isProminent ? "transparent" : Theme.glassEdge
        border.width: 1
    }

    FocusRing { controlRadius: button.height / 2 }
}
