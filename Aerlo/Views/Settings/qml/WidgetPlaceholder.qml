import QtQuick
import Aerlo.Kit

// A life-size mock-up of the widget for one size: the app's name, the temperature, plain shapes where the
// widget shows its readings and trend, and the size's buttons, each a slot that opens its editor. Two looks:
// on the window's background, or clear glass with white text over a backdrop.
Item {
    id: placeholder

    property string size: "medium"
    // The size's slots: [{isEmpty, title, symbol, accessibleName}].
    property var slots: []
    property string temperatureText
    property int selected: -1
    property bool isClear: false

    signal slotClicked(int index)

    readonly property int slotCount: size === "small" ? 2 : size === "medium" ? 3 : 6
    readonly property color ink: isClear ? "white" : Theme.label
    readonly property color shape: isClear ? Qt.rgba(1, 1, 1, 0.22) : Theme.quaternaryFill

    width: size === "small" ? 150 : 320
    height: size === "large" ? 320 : 150

    // The slot button at `index`, for anchoring the editor to it.
    function slotButton(index) {
        return index >= 0 && index < slotRepeater.count ? slotRepeater.itemAt(index) : null
    }
    // The index of the slot button under `point`, in the placeholder's coordinates; -1 for none.
    function slotAt(point) {
        for (let i = 0; i < slotRepeater.count; ++i) {
            const button = slotRepeater.itemAt(i)
            if (button && button.contains(button.mapFromItem(placeholder, point))) return i
        }
        return -1
    }

    Rectangle {
        anchors.fill: parent
        radius: 30
        color: placeholder.isClear ? Qt.rgba(1, 1, 1, 0.12) : Theme.windowBackground
        border.width: 1
        border.color: placeholder.isClear ? Qt.rgba(1, 1, 1, 0.25) : Theme.quaternaryFill
    }

    Column {
        x: 14
        y: 14
        width: parent.width - 28
        height: parent.height - 28
        spacing: 10

        Row {
            id: header
            spacing: 5
            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "fan.fill"
                size: Theme.captionSize + 2
                color: placeholder.isClear ? "white" : Theme.accent
            }
            PanelText {
                anchors.verticalCenter: parent.verticalCenter
                text: "Aerlo"
                color: placeholder.ink
                font.pixelSize: Theme.captionSize + 1
                font.weight: Font.DemiBold
            }
        }

        Row {
            id: reading
            width: parent.width
            spacing: 10
            PanelText {
                id: temperature
                objectName: "previewTemperature"
                anchors.verticalCenter: parent.verticalCenter
                text: placeholder.temperatureText
                color: placeholder.ink
                font.pixelSize: 26
                font.weight: Font.DemiBold
            }
            Rectangle {
                visible: placeholder.size !== "small"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, reading.width - temperature.width - bars.width - 2 * reading.spacing)
                height: 34
                radius: 8
                color: placeholder.shape
            }
            Column {
                id: bars
                visible: placeholder.size !== "small"
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                Rectangle { width: 40; height: 6; radius: 3; color: placeholder.shape }
                Rectangle { width: 30; height: 6; radius: 3; color: placeholder.shape }
            }
        }

        Rectangle {
            id: chart
            visible: placeholder.size === "large"
            width: parent.width
            height: 90
            radius: 10
            color: placeholder.shape
        }

        Item {
            width: 1
            height: Math.max(0, parent.height - header.height - reading.height - (chart.visible ? chart.height + 10 : 0)
                                - slotGrid.height - 3 * 10)
        }

        Grid {
            id: slotGrid
            width: parent.width
            columns: placeholder.size === "small" ? 2 : 3
            columnSpacing: 6
            rowSpacing: 6
            Repeater {
                id: slotRepeater
                model: placeholder.slotCount
                delegate: SlotButton {
                    required property int index
                    readonly property var slot: index < placeholder.slots.length ? placeholder.slots[index]
                                                                                  : ({isEmpty: true, title: "",
                                                                                      symbol: "plus",
                                                                                      accessibleName: ""})
                    objectName: "slot_" + index
                    width: (slotGrid.width - (slotGrid.columns - 1) * slotGrid.columnSpacing) / slotGrid.columns
                    isEmpty: slot.isEmpty
                    title: slot.title
                    symbol: slot.symbol
                    Accessible.name: slot.accessibleName
                    isSelected: placeholder.selected === index
                    isClear: placeholder.isClear
                    onClicked: placeholder.slotClicked(index)
                }
            }
        }
    }
}
