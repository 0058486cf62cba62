import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The editor of one widget slot, a popover hanging from its button (above it when the screen has no room below):
// the six choices as tiles and, for Hold, Speed and Noise, the value's editor. It reads the slot afresh after
// every edit and stays open until dismissed.
Popover {
    id: panel

    required property QtObject widget
    required property string size
    required property int index

    readonly property var slot: { widget.revision; return widget.panel(size, index) }

    width: 280
    padding: 14

    contentItem: Column {
        spacing: 12

        PanelText {
            objectName: "slotPanelTitle"
            text: panel.slot.title
            font.pixelSize: Theme.headlineSize
            font.weight: Font.DemiBold
        }

        Grid {
            id: tiles
            width: parent.width
            columns: 3
            columnSpacing: 6
            rowSpacing: 6
            Repeater {
                model: panel.widget.choices
                delegate: Rectangle {
                    id: tile
                    required property var modelData
                    readonly property bool isSelected: panel.slot.choice === modelData.choice
                    readonly property color ink: isSelected ? Theme.accent
                                                           : modelData.choice === "none" ? Theme.secondaryLabel : Theme.label
                    objectName: "choice_" + modelData.choice
                    width: (tiles.width - 2 * tiles.columnSpacing) / 3
                    height: tileContent.implicitHeight + 16
                    radius: 10
                    color: isSelected ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.15)
                                      : Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                                                Theme.quaternaryFill.a * 0.6)
                    border.width: isSelected ? 2 : 0
                    border.color: Theme.accent
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.title
                    Accessible.onPressAction: panel.widget.choose(panel.size, panel.index, modelData.choice)

                    Column {
                        id: tileContent
                        objectName: "tileContent_" + tile.modelData.choice
                        anchors.centerIn: parent
                        spacing: 4
                        Icon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: tile.modelData.symbol
                            size: 15
                            color: tile.ink
                        }
                        PanelText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tile.modelData.title
                            color: tile.ink
                            font.pixelSize: Theme.captionSize
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panel.widget.choose(panel.size, panel.index, tile.modelData.choice)
                    }
                    TabStop {
                        anchors.fill: parent
                        radius: tile.radius
                        onActivated: panel.widget.choose(panel.size, panel.index, tile.modelData.choice)
                    }
                }
            }
        }

        Rectangle {
            id: valueBox
            objectName: "slotValueBox"
            readonly property string editor: panel.slot.editor || ""
            visible: editor.length > 0
            width: parent.width
            height: visible ? row.implicitHeight : 0
            radius: 14
            color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                           Theme.quaternaryFill.a * 0.5)

            SettingsRow {
                id: row
                width: parent.width
                symbol: valueBox.editor === "temperature" ? "thermometer.medium"
                      : valueBox.editor === "speed" ? "gauge.with.dots.needle.50percent" : "waveform"
                tint: valueBox.editor === "temperature" ? Theme.orange
                    : valueBox.editor === "speed" ? Theme.teal : Theme.pink
                title: valueBox.editor === "temperature" ? qsTr("Temperature")
                     : valueBox.editor === "speed" ? qsTr("Speed") : qsTr("Noise Limit")
                subtitle: valueBox.editor === "noiseUncalibrated" ? qsTr("Calibrate Noise mode in Fan Control first.") : ""

                Row {
                    visible: valueBox.editor === "temperature" || valueBox.editor === "speed"
                    spacing: 6
                    PanelText {
                        objectName: "slotValueText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: panel.slot.valueText || ""
                        font.pixelSize: Theme.bodySize
                    }
                    ValueStepper {
                        objectName: "slotStepper"
                        anchors.verticalCenter: parent.verticalCenter
                        Accessible.name: valueBox.editor === "temperature" ? qsTr("Temperature") : qsTr("Speed")
                        value: panel.slot.value || 0
                        from: panel.slot.from || 0
                        to: panel.slot.to || 0
                        stepSize: panel.slot.step || 1
                        onStepped: (value) => panel.widget.step(panel.size, panel.index, value)
                    }
                }
                ChoiceBox {
                    objectName: "slotNoiseMenu"
                    visible: valueBox.editor === "noise"
                    Accessible.name: qsTr("Noise Limit")
                    model: panel.slot.options || []
                    textRole: "text"
                    currentIndex: panel.slot.optionIndex !== undefined ? panel.slot.optionIndex : -1
                    onActivated: (index) => panel.widget.pickNoise(panel.size, panel.index, panel.slot.options[index].value)
                }
            }
        }
    }
}
