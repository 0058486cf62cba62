import QtQuick
import QtQuick.Templates as T

// The glass buttons beside the sliders (Auto, Max) and in sheets: a capsule, or a circle, of glass; prominent
// ones are tinted with the accent colour and lettered in white. Disabled ones lose glass and tint and letter in the
// Theme's disabled colour (a prominent one keeps a grey fill, so which one is on still shows).
T.Button {
    id: button

    property bool isCircle: false
    property bool isProminent: false
    // One of the Theme's control sizes by word; without one, the 40 points of the buttons beside a slider.
    property string controlSize
    property real controlHeight: controlSize.length > 0 ? Theme.controlHeight(controlSize) : 40
    property string helpText
    // The lettering of a plain button; red for a destructive one.
    property color tint: Theme.label

    implicitHeight: controlHeight
    implicitWidth: isCircle ? controlHeight : Math.max(controlHeight, 26 + contentItem.implicitWidth)
    hoverEnabled: true

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: !button.enabled ? Theme.disabledLabel : button.isProminent ? "white" : button.tint
        font.family: Theme.fontFamily
        font.pixelSize: button.controlHeight < 30 ? Theme.captionSize : Theme.bodySize
        font.weight: button.controlHeight < 30 ? Font.Bold : Font.Medium
    }

    background: Rectangle {
        radius: height / 2
        color: {
            if (!button.enabled)
                return button.isProminent ? Theme.disabledFill : "transparent"
            const base = button.isProminent ? Theme.accent : (button.hovered ? Theme.glassHover : Theme.glass)
            return button.down ? Qt.darker(base, 1.12) : base
        }
        border.color: !button.enabled ? Theme.separator
                    : button.isProminent ? Qt.darker(Theme.accent, 1.1) : Theme.glassEdge
        border.width: 1
        Behavior on color { ColorAnimation { duration: 150 } }
    }

    FocusRing { controlRadius: button.height / 2 }

    HelpTip {
        text: button.helpText
        visible: button.helpText.length > 0 && button.hovered
    }
}
