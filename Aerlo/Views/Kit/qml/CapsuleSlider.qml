import QtQuick
import Aerlo.Kit

// The app's slider: a glass capsule that fills from the left, an icon at its left end, a value text at its
// right end, and up to two marks (a reading and a limit) that explain themselves in a popover.
//
// It applies nothing itself. Dragging, clicking, scrolling, the arrow keys and the accessibility actions report
// the new value through `edited` (the host writes it back into `value`) and the start and end of each edit
// through `editingChanged`; the host decides what the value means. The arrow keys step `keyStep`, else a
// hundredth of the range (Page Up and Down a tenth, Home and End to the ends); a run of key presses is one edit,
// which ends as a scroll does.
Item {
    id: slider

    property real value: 0
    property real from: 0
    property real to: 1
    // What the fill shows: the value being edited during an edit, the live value otherwise.
    property real shownValue: value
    // A spinning fan at this speed on the left; a thermometer when undefined.
    property var rpm
    property string label
    property var marker
    property var limit
    property bool isActive: false
    property bool isEnabled: true
    // One arrow press in the value's own units, such as one shown degree; 0 for a hundredth of the range.
    property real keyStep: 0

    // Seconds after the last scroll step at which a scroll edit ends.
    readonly property int scrollEndInterval: 450

    readonly property bool isEditing: edit.isEditing
    readonly property bool isHovering: area.containsMouse
    // The kind of the mark under the pointer, whose popover shows while no edit runs.
    readonly property string hoveredMark: edit.hoveredMark

    // One scroll step as the wheel handler reads it (deltas in points, or lines when not precise); answers
    // whether the step was taken rather than passed on.
    function scrollBy(deltaX, deltaY, inverted, precise) { return edit.scroll(deltaX, deltaY, inverted, precise) }

    signal edited(real newValue)
    signal editingChanged(bool editing)

    implicitHeight: 40
    height: 40

    // A keyboard stop while it can be edited.
    readonly property bool visualFocus: activeFocus
    activeFocusOnTab: isEnabled
    Keys.onPressed: (event) => {
        const arrow = keyStep > 0 && to > from ? keyStep / (to - from) : 0.01
        const steps = { [Qt.Key_Left]: -arrow, [Qt.Key_Down]: -arrow, [Qt.Key_Right]: arrow, [Qt.Key_Up]: arrow,
                        [Qt.Key_PageDown]: -0.1, [Qt.Key_PageUp]: 0.1, [Qt.Key_Home]: -1, [Qt.Key_End]: 1 }
        if (steps[event.key] !== undefined) {
            edit.key(steps[event.key])
            event.accepted = true
        }
    }

    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.ignored: false
    Accessible.onIncreaseAction: edit.step(+1)
    Accessible.onDecreaseAction: edit.step(-1)

    QtObject {
        id: edit
        property bool isEditing: false
        property string hoveredMark: ""

        function begin() {
            if (isEditing)
                return
            isEditing = true
            slider.editingChanged(true)
        }
        function end() {
            if (!isEditing)
                return
            isEditing = false
            slider.editingChanged(false)
        }
        function dragTo(x) {
            if (!slider.isEnabled || !(slider.width > 0))
                return
            begin()
            slider.edited(KitLogic.valueAt(x, slider.width, slider.from, slider.to))
        }
        // One scroll event; answers whether it was taken (swallowed).
        function scroll(deltaX, deltaY, inverted, precise) {
            if (!area.containsMouse || !slider.isEnabled || !(slider.width > 0))
                return false
            const step = KitLogic.scrollStep(deltaX, deltaY, inverted, precise)
            if (step === 0)
                return true
            begin()
            slider.edited(KitLogic.scrolledValue(slider.value, step, slider.width, slider.from, slider.to))
            scrollEnd.restart()
            return true
        }
        // One key press: a share of the range, the edit ending once the keys rest.
        function key(share) {
            if (!slider.isEnabled)
                return
            begin()
            const next = slider.value + share * (slider.to - slider.from)
            slider.edited(Math.min(Math.max(next, slider.from), slider.to))
            scrollEnd.restart()
        }
        // The accessibility slider's own step: a twentieth of the range.
        function step(direction) {
            if (!slider.isEnabled)
                return
            begin()
            const next = slider.value + direction * (slider.to - slider.from) / 20
            slider.edited(Math.min(Math.max(next, slider.from), slider.to))
            end()
        }
    }

    Timer {
        id: scrollEnd
        objectName: "scrollEnd"
        interval: slider.scrollEndInterval
        onTriggered: edit.end()
    }

    // Glass behind everything.
    Rectangle {
        id: glass
        anchors.fill: parent
        radius: height / 2
        // Disabled: no glass, a flat grey capsule, so it does not look as if it could be dragged.
        color: !slider.isEnabled ? Theme.disabledFill : area.containsMouse ? Theme.glassHover : Theme.glass
        border.color: slider.isEnabled ? Theme.glassEdge : Theme.separator
        border.width: 1
        Behavior on color { ColorAnimation { duration: 120 } }
    }

    // Fill, value row and limit shade, cut to the capsule: each shade is a capsule as wide as the slider seen
    // through a window over its part of the range, so its inner edge stays straight.
    Item {
        id: content
        anchors.fill: parent

        Item {
            id: fill
            objectName: "fill"
            height: parent.height
            width: fillGlider.value
            clip: true
            Glider {
                id: fillGlider
                target: Math.max(0, slider.width * KitLogic.fractionOf(slider.shownValue, slider.from, slider.to))
                isOn: !slider.isEditing
            }
            Rectangle {
                width: slider.width
                height: slider.height
                radius: height / 2
                color: slider.isActive && slider.isEnabled ? Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.65)
                                                           : Qt.rgba(Theme.label.r, Theme.label.g, Theme.label.b, 0.10)
            }
        }

        Item {
            readonly property bool shown: slider.limit !== undefined
                                          && KitLogic.showsLimit(slider.limit, slider.from, slider.to)
            visible: shown
            x: shown ? slider.width * KitLogic.fractionOf(slider.limit.value, slider.from, slider.to) : 0
            width: Math.max(0, slider.width - x)
            height: parent.height
            clip: true
            Rectangle {
                x: -parent.x
                width: slider.width
                height: slider.height
                radius: height / 2
                color: Qt.rgba(Theme.label.r, Theme.label.g, Theme.label.b, 0.12)
            }
        }

        Item {
            id: valueRow
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            readonly property color tint: !slider.isEnabled ? Theme.disabledLabel
                                        : slider.isActive ? Theme.label : Theme.secondaryLabel

            SpinningFan {
                visible: slider.rpm !== undefined
                anchors.verticalCenter: parent.verticalCenter
                rpm: slider.rpm === undefined ? 0 : slider.rpm
                isEmphasized: slider.isActive
            }
            Icon {
                id: thermometer
                objectName: "thermometer"
                visible: slider.rpm === undefined
                // Gives way to a reading mark standing on it, so the mark stays plain to see.
                opacity: readingMark.visible && readingMark.x + readingMark.width > valueRow.x + x - 2
                         && readingMark.x < valueRow.x + x + width + 2 ? 0 : 1
                Behavior on opacity { NumberAnimation { duration: 150 } }
                anchors.verticalCenter: parent.verticalCenter
                name: "thermometer.medium"
                size: Theme.title3Size + 2
                color: valueRow.tint
            }
            Text {
                objectName: "valueLabel"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - 28)
                horizontalAlignment: Text.AlignRight
                text: slider.label
                textFormat: Text.PlainText
                color: valueRow.tint
                font.family: Theme.fontFamily
                font.pixelSize: Theme.calloutSize + 1
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round((Theme.calloutSize + 1) * 0.75)
                elide: Text.ElideRight
            }
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        cursorShape: slider.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onPressed: (mouse) => edit.dragTo(mouse.x)
        onPositionChanged: (mouse) => { if (pressed) edit.dragTo(mouse.x) }
        onReleased: edit.end()
        onCanceled: edit.end()
        onWheel: (wheel) => {
            const precise = wheel.pixelDelta.x !== 0 || wheel.pixelDelta.y !== 0
            const dx = precise ? wheel.pixelDelta.x : wheel.angleDelta.x / 120
            const dy = precise ? wheel.pixelDelta.y : wheel.angleDelta.y / 120
            wheel.accepted = slider.scrollBy(dx, dy, wheel.inverted, precise)
        }
    }

    FocusRing { controlRadius: slider.height / 2 }

    SliderMarkView {
        objectName: "limitMark"
        slider: slider
        mark: slider.limit
        visible: slider.limit !== undefined && KitLogic.showsLimit(slider.limit, slider.from, slider.to)
        hovered: edit.hoveredMark === "limit"
        onHoverEntered: edit.hoveredMark = "limit"
        onHoverLeft: if (edit.hoveredMark === "limit") edit.hoveredMark = ""
    }

    SliderMarkView {
        id: readingMark
        objectName: "readingMark"
        slider: slider
        mark: slider.marker
        visible: slider.marker !== undefined && KitLogic.showsReading(slider.marker, slider.from, slider.to)
        hovered: edit.hoveredMark === "reading"
        onHoverEntered: edit.hoveredMark = "reading"
        onHoverLeft: if (edit.hoveredMark === "reading") edit.hoveredMark = ""
        animated: true
    }
}
