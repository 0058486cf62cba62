import QtQuick
import Aerlo.Kit

// The segmented picker of the three modes; choosing one only sets the model's mode. One keyboard stop: the
// arrow keys choose the mode before or after.
Rectangle {
    id: picker

    property var model
    readonly property var modes: [
        { key: "speed", title: qsTr("Speed") },
        { key: "temperature", title: qsTr("Temperature") },
        { key: "noise", title: qsTr("Noise") }
    ]
    readonly property int selectedIndex: Math.max(0, modes.findIndex(m => m.key === model.controlMode))

    implicitHeight: Theme.controlHeight("extraLarge")
    radius: height / 2
    color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b, Theme.quaternaryFill.a)
    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Mode")

    readonly property bool visualFocus: activeFocus
    activeFocusOnTab: true
    function chooseBy(step) {
        const next = selectedIndex + step
        if (next >= 0 && next < modes.length)
            model.controlMode = modes[next].key
    }
    Keys.onLeftPressed: chooseBy(-1)
    Keys.onRightPressed: chooseBy(1)

    FocusRing { controlRadius: picker.radius }

    Rectangle {
        id: indicator
        y: 3
        height: parent.height - 6
        width: (picker.width - 6) / picker.modes.length
        x: 3 + width * picker.selectedIndex
        radius: height / 2
        color: Theme.dark ? Qt.rgba(1, 1, 1, 0.16) : "white"
        border.color: Theme.glassEdge
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
    }

    Row {
        x: 3
        y: 3
        Repeater {
            model: picker.modes
            Item {
                objectName: "mode_" + modelData.key
                width: (picker.width - 6) / picker.modes.length
                height: picker.height - 6
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData.title
                PanelText {
                    anchors.centerIn: parent
                    text: modelData.title
                    font.pixelSize: Theme.bodySize
                    font.weight: index === picker.selectedIndex ? Font.DemiBold : Font.Medium
                    color: index === picker.selectedIndex ? Theme.label : Theme.secondaryLabel
                }
                TapHandler { onTapped: picker.model.controlMode = modelData.key }
            }
        }
    }
}
