import QtQuick
import Aerlo.Kit

// A row of choices in one capsule, the chosen one raised; `chosen(index)` reports a click or an arrow key (the
// picker is one keyboard stop), `currentIndex` shows the model's choice. As a segmented control does, it keeps
// every title on one line at its `naturalWidth`: where that does not fit, its owner makes room (a settings row
// puts it under its title, a title bar shortens the back button).
Rectangle {
    id: picker

    property var options: []
    property int currentIndex: 0
    signal chosen(int index)

    readonly property real segmentPadding: 20
    readonly property var segmentWidths: options.map(option =>
        Math.ceil(metrics.advanceWidth(option)) + 1 + segmentPadding)
    readonly property real naturalWidth: segmentWidths.reduce((sum, width) => sum + width, 0) + 6
    // The tallest label, so every segment (and the raised one) takes the same height.
    readonly property real labelHeight: {
        let tallest = 0
        for (let i = 0; i < segments.count; ++i) {
            const segment = segments.itemAt(i)
            if (segment) tallest = Math.max(tallest, segment.labelHeight)
        }
        return tallest
    }

    implicitWidth: row.width + 6
    implicitHeight: Math.max(26, labelHeight + 11)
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
            id: segments
            model: picker.options
            Rectangle {
                readonly property real labelHeight: label.implicitHeight
                objectName: picker.objectName + "_" + index
                width: picker.segmentWidths[index] || 0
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
    FontMetrics {
        id: metrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
    }
}
