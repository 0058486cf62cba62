import QtQuick
import Aerlo.Kit

// The "Noise Limit" menu: No Limit, each of the calibration's limit choices and, when the current limit is not
// one of them, the current limit; each with the highest fan speed it still allows. Choosing writes through
// `selected` (undefined for No Limit); the owner stores it and hands it back in `selection`.
ChoiceBox {
    id: picker

    property var selection
    property var calibration

    signal selected(var value)

    readonly property var items: KitLogic.noiseLimitItems(calibration, selection)

    Accessible.name: qsTr("Noise Limit")
    model: items
    textRole: "text"
    currentIndex: Math.max(0, items.findIndex(item => selection === undefined || selection === null
                                              ? item.value === undefined || item.value === null
                                              : item.value === selection))
    onActivated: (index) => selected(items[index].value)
}
