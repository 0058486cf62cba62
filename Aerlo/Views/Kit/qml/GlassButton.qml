import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// The glass buttons beside the sliders (Auto, Max): a capsule, or a circle, of glass; prominent ones are
// tinted with the accent colour and lettered in white. Half transparent while disabled.
T.Button {
    id: button

    property bool isCircle: false
    property bool isProminent: false
    property real controlHeight: 40
    property string helpText

    implicitHeight: controlHeight
    implicitWidth: Math.max(controlHeight, (isCircle ? 0 : 26) + contentItem.implicitWidth)
    opacity: enabled ? 1 : 0.5
    hoverEnabled: true

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.isProminent ? "white" : Theme.label
        font.family: Theme.fontFamily
        font.pixelSize: button.controlHeight < 30 ? Theme.captionSize : Theme.bodySize
        font.weight: button.controlHeight < 30 ? Font.Bold : Font.Medium
    }

    background: Rectangle {
        radius: height / 2
        color: {
            const base = button.isProminent ? Theme.accent : (button.hovered ? Theme.glassHover : Theme.glass)
            return button.down ? Qt.darker(base, 1.12) : base
        }
        border.color: button.isProminent ? Qt.darker(Theme.accent, 1.1) : Theme.glassEdge
        border.width: 1
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    ToolTip.text: helpText
    ToolTip.visible: helpText.length > 0 && hovered
    ToolTip.delay: 700
}
