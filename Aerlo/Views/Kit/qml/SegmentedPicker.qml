import QtQuick
import Aerlo.Kit

// A row of choices in one capsule, the chosen one raised; `chosen(index)` reports a click or an arrow key (the
// picker is one keyboard stop), `currentIndex` shows the model's choice.
Rectangle {
    id: picker

    property var options: []
    property int currentIndex: 0
    signal chosen(int index)

    implicitWidth: row.width + 6
    implicitHeight: 26
    radius: height / 2
    color: Theme.quaternaryFill
    Accessible.role: Accessible.PageTabList

    readonly property bool visualFocus: activeFocus
    activeFocusOnTab: true
    Keys.onLeftPressed: if (currentIndex > 0) chosen(currentIndex - 1)
    Keys.onRightPressed: if (currentIndex < options.length - 1) chosen(currentIndex + 1)
    FocusRing { controlRadius: picker.radius }

    Row {
        id: row
        x: 3
        y: 3
        Repeater {
            model: picker.options
            Rectangle {
                objectName: picker.objectName + "_" + index
                width: label.implicitWidth + 20
                height: picker.height - 6
                radius: height / 2
                color: index === picker.currentIndex ? (Theme.dark ? Qt.rgba(1, 1, 1, 0.16) : "white") : "transparent"
                border.color: index === picker.currentIndex ? Theme.glassEdge : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.name: modelData
                PanelText {
                    id: label
                    anchors.centerIn: parent
                    text: modelData
                    font.pixelSize: Theme.bodySize
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: picker.chosen(index)
                }
            }
        }
    }
}
