import QtQuick
import QtQuick.Templates as T

// The bordered prominent button in the large size: accent fill, white text; grey with the Theme's disabled
// lettering while disabled.
T.Button {
    id: button

    implicitHeight: Theme.controlHeight("large")
    implicitWidth: contentItem.implicitWidth + 28
    hoverEnabled: true

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.enabled ? "white" : Theme.disabledLabel
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.weight: Font.Medium
    }

    FocusRing { controlRadius: 8 }

    background: Rectangle {
        radius: 8
        color: !button.enabled ? Theme.disabledFill
             : button.down ? Qt.darker(Theme.accent, 1.15) : button.hovered ? Qt.lighter(Theme.accent, 1.06) : Theme.accent
    }
}
