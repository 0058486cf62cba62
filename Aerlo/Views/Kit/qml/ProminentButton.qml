import QtQuick
import QtQuick.Templates as T

// The bordered prominent button in the large size: accent fill, white text.
T.Button {
    id: button

    implicitHeight: 30
    implicitWidth: contentItem.implicitWidth + 28
    opacity: enabled ? 1 : 0.45
    hoverEnabled: true

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        font.weight: Font.Medium
    }

    background: Rectangle {
        radius: 8
        color: button.down ? Qt.darker(Theme.accent, 1.15) : button.hovered ? Qt.lighter(Theme.accent, 1.06) : Theme.accent
    }
}
