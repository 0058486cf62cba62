import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// Label-and-value rows of the diagnostics lists, a divider above every row but the first. `rows`:
// {label, value}.
Column {
    id: list

    property var rows: []

    Repeater {
        model: list.rows
        delegate: Column {
            id: entry
            required property var modelData
            required property int index
            width: list.width
            Rectangle {
                visible: entry.index > 0
                x: 14
                width: parent.width - 14
                height: 1
                color: Theme.separator
            }
            RowLayout {
                x: 14
                width: parent.width - 28
                height: Math.max(labelText.implicitHeight, valueText.implicitHeight) + 16
                spacing: 12
                Accessible.role: Accessible.StaticText
                Accessible.name: entry.modelData.label + ", " + entry.modelData.value
                PanelText {
                    id: labelText
                    Layout.alignment: Qt.AlignVCenter
                    text: entry.modelData.label
                    color: Theme.secondaryLabel
                    font.pixelSize: Theme.calloutSize
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                TextEdit {
                    id: valueText
                    objectName: "detailValue"
                    Layout.alignment: Qt.AlignVCenter
                    Layout.maximumWidth: list.width * 0.6
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    horizontalAlignment: TextEdit.AlignRight
                    text: entry.modelData.value
                    color: Theme.label
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.calloutSize
                }
            }
        }
    }
}
