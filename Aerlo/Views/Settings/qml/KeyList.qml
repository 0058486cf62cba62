import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The temperature keys found on this Mac, one group per source and then "Other" and "Unknown", each group's
// keys in plain byte order, selectable.
Column {
    id: list

    // [{title, keys}] as the presenter gives them.
    required property var groups

    spacing: 12

    Repeater {
        model: list.groups
        Column {
            required property var modelData
            width: list.width
            spacing: 2
            PanelText {
                text: modelData.title
                font.pixelSize: Theme.calloutSize
                font.weight: Font.DemiBold
            }
            TextEdit {
                objectName: "keys_" + modelData.title
                width: parent.width
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: modelData.keys
                color: Theme.secondaryLabel
                selectionColor: Theme.accent
                font.family: "monospace"
                font.pixelSize: Theme.calloutSize
            }
        }
    }
}
