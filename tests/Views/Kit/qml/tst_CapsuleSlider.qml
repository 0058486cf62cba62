import QtQuick
import QtTest
import Aerlo.Kit

Item {
    id: root
    width: 400
    height: 200

    Component {
        id: sliderComponent
        CapsuleSlider {
            id: slider
            property var edits: []
            property int begins: 0
            property int ends: 0
            width: 200
            from: 0
            to: 1
            label: "Target"
            onEdited: (newValue) => { value = newValue; edits.push(newValue) }
            onEditingChanged: (editing) => editing ? ++begins : ++ends
        }
    }

    TestCase {
        name: "CapsuleSlider"
        when: windowShown

        function makeSlider(properties) {
            const slider = createTemporaryObject(sliderComponent, root, properties || {})
            verify(slider)
            return slider
        }

        function test_clickAtAQuarter() {
            const slider = makeSlider()
            mousePress(slider, 50, 20)
            compare(slider.begins, 1)
            compare(slider.value, 0.25)
            compare(slider.ends, 0)
            mouseRelease(slider, 50, 20)
            compare(slider.begins, 1)
            compare(slider.ends, 1)
        }

        function test_dragPastTheEndsHoldsTheBounds() {
            const slider = makeSlider()
            mousePress(slider, 100, 20)
            mouseMove(slider, 260, 20)
            compare(slider.value, 1)
            mouseMove(slider, -40, 20)
            compare(slider.value, 0)
            mouseRelease(slider, -40, 20)
            compare(slider.begins, 1)
            compare(slider.ends, 1)
        }

        function test_wheelNotchAndPreciseStep() {
            const slider = makeSlider({ value: 0.5 })
            mouseMove(slider, 100, 20)
            mouseWheel(slider, 100, 20, 0, 120)
            fuzzyCompare(slider.value, 0.54, 1e-9)
            compare(slider.begins, 1)
            compare(slider.ends, 0)
            verify(slider.scrollBy(0, 1, false, true))
            fuzzyCompare(slider.value, 0.545, 1e-9)
            verify(slider.scrollBy(0, 1, true, false))
            fuzzyCompare(slider.value, 0.505, 1e-9)
            compare(slider.begins, 1, "an edit under way is not begun again")
        }

        function test_scrollEditEndsOnceAfterTheLastStep() {
            const slider = makeSlider({ value: 0.5 })
            mouseMove(slider, 100, 20)
            const timer = findChild(slider, "scrollEnd")
            compare(timer.interval, 450)
            for (let i = 0; i < 3; ++i) {
                slider.scrollBy(0, 1, false, true)
                verify(timer.running)
            }
            compare(slider.begins, 1)
            compare(slider.ends, 0)
            timer.stop()
            timer.triggered()
            compare(slider.ends, 1)
            timer.triggered()
            compare(slider.ends, 1, "an ended edit does not end again")
        }

        // Tab reaches an enabled slider and draws its ring; the keys step it within its range as one edit that
        // ends once they rest, as a scroll does; a disabled slider is no stop.
        function test_keysStepWithinTheRangeAsOneEdit() {
            const slider = makeSlider({ value: 0.5, from: 0, to: 2 })
            verify(slider.activeFocusOnTab)
            slider.forceActiveFocus()
            verify(findChild(slider, "focusRing").visible)
            const presses = [
                { key: Qt.Key_Right, value: 0.52 }, { key: Qt.Key_Up, value: 0.54 },
                { key: Qt.Key_Left, value: 0.52 }, { key: Qt.Key_Down, value: 0.5 },
                { key: Qt.Key_PageUp, value: 0.7 }, { key: Qt.Key_PageDown, value: 0.5 },
                { key: Qt.Key_End, value: 2 }, { key: Qt.Key_Right, value: 2 },
                { key: Qt.Key_Home, value: 0 }, { key: Qt.Key_Left, value: 0 },
            ]
            for (const press of presses) {
                keyClick(press.key)
                fuzzyCompare(slider.value, press.value, 1e-9)
            }
            compare(slider.begins, 1)
            compare(slider.ends, 0)
            const timer = findChild(slider, "scrollEnd")
            verify(timer.running)
            timer.stop()
            timer.triggered()
            compare(slider.ends, 1)
            verify(!makeSlider({ isEnabled: false }).activeFocusOnTab)
        }

        // The reading mark never sits on the thermometer: the icon gives way while the mark stands over it.
        function test_thermometerGivesWayToTheReadingMark() {
            const reading = (value) => ({ kind: "reading", value: value, color: "orange", title: "Now", detail: "" })
            const slider = makeSlider({ marker: reading(0.8) })
            const icon = findChild(slider, "thermometer")
            tryCompare(icon, "opacity", 1, eventWaitMs)
            slider.marker = reading(0.12)
            tryCompare(icon, "opacity", 0, eventWaitMs)
            slider.marker = reading(0.02)
            tryCompare(icon, "opacity", 1, eventWaitMs)
            slider.marker = undefined
            tryCompare(icon, "opacity", 1, eventWaitMs)
        }

        function test_zeroDeltaIsSwallowedAndADisabledSliderPassesScrollsOn() {
            const slider = makeSlider({ value: 0.5 })
            mouseMove(slider, 100, 20)
            verify(slider.scrollBy(0, 0, false, false), "swallowed over an enabled slider")
            compare(slider.begins, 0)
            slider.isEnabled = false
            verify(!slider.scrollBy(0, 1, false, false), "passed on over a disabled slider")
            mouseClick(slider, 50, 20)
            compare(slider.value, 0.5)
            compare(slider.begins, 0)
        }

        function test_fillShowsTheShownValueWhileScrollingStartsFromTheValue() {
            const slider = makeSlider({ value: 0.9, shownValue: 0.5 })
            const fill = findChild(slider, "fill")
            tryCompare(fill, "width", 100, eventWaitMs)
            mouseMove(slider, 100, 20)
            slider.scrollBy(0, 1, false, true)
            fuzzyCompare(slider.value, 0.905, 1e-9)
        }

        // A refresh that moves the fill or the reading mark by under a point jumps there; a short move glides
        // in a few steps on the spin clock's ticks; a long one glides on every frame, and a small move that
        // arrives mid-glide ends it where it is asked to.
        function test_onlyVisibleMovesGlide() {
            const reading = (value) => ({ kind: "reading", value: value, color: "orange", title: "Now", detail: "" })
            const slider = makeSlider({ value: 0.5, shownValue: 0.5, marker: reading(0.5) })
            const fill = findChild(slider, "fill")
            const mark = findChild(slider, "readingMark")
            tryCompare(fill, "width", 100, eventWaitMs)
            tryCompare(mark, "x", 93, eventWaitMs)

            slider.shownValue = 0.504
            slider.marker = reading(0.504)
            compare(fill.width, 100.8)
            compare(mark.x, 93.8)

            const widths = []
            const note = () => widths.push(fill.width)
            fill.widthChanged.connect(note)
            slider.shownValue = 0.529
            verify(fill.width < 105.8, "a short move glides")
            tryCompare(fill, "width", 105.8, eventWaitMs)
            fill.widthChanged.disconnect(note)
            verify(widths.length <= 8, "in a few ticks, not on every frame: " + widths.length)

            slider.shownValue = 0.75
            slider.marker = reading(0.75)
            verify(fill.width < 150, "the fill glides to a real change")
            verify(mark.x < 143, "so does the mark")
            tryVerify(() => fill.width > 149.5, eventWaitMs)
            slider.shownValue = 0.752
            compare(fill.width, 150.4)
            wait(450)
            compare(fill.width, 150.4, "the earlier glide does not pull it back")
        }

        function test_editsMoveTheFillAtOnce() {
            const slider = makeSlider({ value: 0.2, shownValue: 0.2 })
            const fill = findChild(slider, "fill")
            tryCompare(fill, "width", 40, eventWaitMs)
            mousePress(slider, 160, 20)
            slider.shownValue = slider.value
            compare(fill.width, 160)
            mouseRelease(slider, 160, 20)
        }

        function test_marks() {
            const slider = makeSlider({
                limit: { kind: "limit", value: 1, color: "red", title: "Noise limit", detail: "" },
                marker: { kind: "reading", value: 1, color: "orange", title: "Now", detail: "" }
            })
            verify(!findChild(slider, "limitMark").visible, "a limit at the upper bound is not drawn")
            verify(findChild(slider, "readingMark").visible, "a reading there is")
            slider.limit = { kind: "limit", value: 0.7, color: "indigo", title: "Focus limit · 70%", detail: "notes" }
            const mark = findChild(slider, "limitMark")
            verify(mark.visible)
            compare(mark.x, 0.7 * 200 - 7)
            mouseMove(mark, 7, 20)
            tryCompare(slider, "hoveredMark", "limit", eventWaitMs)
            const popover = findChild(mark, "popover")
            tryCompare(popover, "visible", true, eventWaitMs)
            mousePress(slider, 140, 20)
            tryCompare(popover, "visible", false, eventWaitMs, "editing hides the popover")
            mouseRelease(slider, 140, 20)
        }

        function test_emptyRangeAndZeroWidth() {
            const slider = makeSlider({ from: 3, to: 3, value: 3 })
            compare(findChild(slider, "fill").width, 0)
            slider.width = 0
            mouseClick(slider, 0, 20)
            compare(slider.begins, 0)
        }
    }
}
