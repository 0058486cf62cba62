import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The editor of one widget slot, a popover hanging from its button (above it when there is no room below):
// the six choices as tiles and, for Hold, Speed and Noise, the value's editor. It reads the slot afresh after
// every edit and stays open until dismissed.
Popup {
    id: panel

    required property QtObject widget
    required property string size
    required property int index

    readonly property var slot: { widget.revision; return widget.panel(size, index) }
    readonly property real arrow: 6
    // Hangs below its button unless the window has no room there.
    readonly property bool below: {
        if (!parent || !Overlay.overlay) return true
        const top = parent.mapToItem(Overlay.overlay, 0, parent.height).y
        return top + arrow + implicitHeight <= Overlay.overlay.height - 8
    }

    width: 280
    x: parent ? (parent.width - width) / 2 : 0
    y: below ? (parent ? parent.height : 0) + arrow : -implicitHeight - arrow
    margins: 4
    padding: 14
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    // Keys go to the popover while it shows, so Escape closes it and Tab walks its tiles.
    focus: true

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 12
            color: Theme.popoverBackground
            border.color: Theme.glassEdge
        }
        // The arrow, pointing at the button.
        Rectangle {
            width: 14
            height: 14
            rotation: 45
            x: parent.width / 2 - width / 2
            y: panel.below ? -height / 2 : parent.height - height / 2
            color: Theme.popoverBackground
            border.color: Theme.glassEdge
            z: -1
        }
        Rectangle {
            width: 20
            height: 8
            x: parent.width / 2 - width / 2
            y: panel.below ? 1 : parent.height - height - 1
            color: Theme.popoverBackground
        }
    }

    // Tighter than a popover with room to spare, so that it fits below the medium and small previews in the
    // Settings window's height.
    contentItem: Column {
        spacing: 8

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
                    height: tileContent.implicitHeight + 8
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
