import QtQuick
import QtTest
import Aerlo.Kit
import Aerlo.Panel

Item {
    id: root
    width: 420
    height: 600

    Component { id: modelComponent; FakeModel {} }
    Component { id: fanRowComponent; FanRow { width: 388 } }
    Component { id: allFansComponent; AllFansRow { width: 388 } }
    Component { id: controlsComponent; FanControls { width: 388 } }

    TestCase {
        name: "FanRows"
        when: windowShown

        // Runs one edit the way the slider reports it: begin, the value, end.
        function edit(slider, value) {
            slider.editingChanged(true)
            slider.edited(value)
            slider.editingChanged(false)
        }

        function makeRow(component, model, properties) {
            const props = Object.assign({ model: model }, properties || {})
            const row = createTemporaryObject(component, root, props)
            verify(row)
            return row
        }

        function test_fanRowReleaseThresholds_data() {
            return [
                { tag: "1100 RPM is Auto", value: 1100, call: "setFanAuto 0" },
                { tag: "1101 RPM holds", value: 1101, call: "setFanSpeed 0 1101" },
                { tag: "full speed", value: 6000, call: "setFanSpeed 0 6000" },
            ]
        }
        function test_fanRowReleaseThresholds(data) {
            const model = createTemporaryObject(modelComponent, root)
            const row = makeRow(fanRowComponent, model, { fan: model.fans[0] })
            edit(findChild(row, "fanSlider"), data.value)
            compare(model.calls, [data.call])
        }

        function test_nothingIsSentWhileDragging() {
            const model = createTemporaryObject(modelComponent, root)
            const row = makeRow(allFansComponent, model)
            const slider = findChild(row, "allFansSlider")
            compare(slider.label, "1851 / 1900 RPM")
            slider.editingChanged(true)
            slider.edited(0.01)
            compare(slider.label, "Auto")
            slider.edited(0.6)
            compare(slider.label, "Target 60%")
            // A fan update during the edit does not move the slider.
            model.fans = [
                { id: 0, actual: 3000, minimum: 1000, maximum: 6000, target: 3000, isManual: true },
                { id: 1, actual: 3000, minimum: 1000, maximum: 6000, target: 3000, isManual: true }
            ]
            compare(row.sliderValue, 0.6)
            compare(model.calls, [])
            slider.editingChanged(false)
            compare(model.calls, ["setAllFans 0.6"])
            // The first update after the edit brings the slider back to the fans.
            model.fans = model.fans.slice()
            compare(row.sliderValue, 0.4)
        }

        function test_allFansReleaseLowIsAuto() {
            const model = createTemporaryObject(modelComponent, root)
            const row = makeRow(allFansComponent, model)
            edit(findChild(row, "allFansSlider"), 0.01)
            compare(model.calls, ["returnToAuto"])
        }

        function test_buttons() {
            const model = createTemporaryObject(modelComponent, root)
            const all = makeRow(allFansComponent, model)
            mouseClick(findChild(all, "maxButton"))
            mouseClick(findChild(all, "autoButton"))
            const row = makeRow(fanRowComponent, model, { fan: model.fans[1], y: 120 })
            mouseClick(findChild(row, "maxButton"))
            mouseClick(findChild(row, "autoButton"))
            compare(model.calls, ["setAllFans 1", "returnToAuto", "setFanSpeed 1 6000", "setFanAuto 1"])
        }

        function test_mixedFansMakeNeitherButtonProminent() {
            const model = createTemporaryObject(modelComponent, root)
            model.fans = [
                { id: 0, actual: 3000, minimum: 1000, maximum: 6000, target: 3000, isManual: true },
                { id: 1, actual: 1900, minimum: 1000, maximum: 6000, target: 0, isManual: false }
            ]
            const row = makeRow(allFansComponent, model)
            verify(!findChild(row, "autoButton").isProminent)
            verify(!findChild(row, "maxButton").isProminent)
            verify(!findChild(row, "allFansSlider").isActive)
        }

        // While a calibration owns the fans, the rows and their buttons do nothing.
        function test_calibrationOwnsTheFans() {
            const model = createTemporaryObject(modelComponent, root)
            model.isCalibrating = true
            const row = makeRow(fanRowComponent, model, { fan: model.fans[0] })
            const slider = findChild(row, "fanSlider")
            verify(!slider.isEnabled)
            verify(!findChild(row, "autoButton").enabled)
            edit(slider, 3000)
            const all = makeRow(allFansComponent, model, { y: 120 })
            edit(findChild(all, "allFansSlider"), 0.5)
            mouseClick(findChild(all, "maxButton"))
            compare(model.calls, [])
        }

        function test_helperNotReadyDisablesTheRow() {
            const model = createTemporaryObject(modelComponent, root)
            model.helperStatus = "notInstalled"
            const row = makeRow(fanRowComponent, model, { fan: model.fans[0] })
            verify(!findChild(row, "fanSlider").isEnabled)
            verify(!findChild(row, "maxButton").enabled)
        }

        // A silent helper keeps the All Fans row's Auto open (the model keeps it until the helper answers), and only
        // that: Max and the slider wait for the helper.
        function test_aSilentHelperLeavesOnlyAutoOpen() {
            const model = createTemporaryObject(modelComponent, root)
            model.helperStatus = "notResponding"
            const all = makeRow(allFansComponent, model)
            verify(findChild(all, "autoButton").enabled)
            verify(!findChild(all, "maxButton").enabled)
            verify(!findChild(all, "allFansSlider").isEnabled)
            mouseClick(findChild(all, "autoButton"))
            compare(model.calls, ["returnToAuto"])
        }

        function test_brokenFansShowDashes_data() {
            return [
                { tag: "minimum above maximum", fan: { id: 0, actual: 2000, minimum: 6000, maximum: 1000, target: 0, isManual: false } },
                { tag: "speed not a number", fan: { id: 0, actual: NaN, minimum: 1000, maximum: 6000, target: 0, isManual: false } },
                { tag: "infinite maximum", fan: { id: 0, actual: 2000, minimum: 1000, maximum: Infinity, target: 0, isManual: true } },
            ]
        }
        function test_brokenFansShowDashes(data) {
            const model = createTemporaryObject(modelComponent, root)
            model.fans = [data.fan]
            const panel = makeRow(controlsComponent, model)
            const slider = findChild(panel, "fanSlider")
            compare(slider.label, "\u2013\u2013")
            verify(!slider.isEnabled)
            edit(slider, 3000)
            compare(model.calls, [])
        }

        function test_limitMark() {
            const model = createTemporaryObject(modelComponent, root)
            model.speedLimit = 0.7
            model.isLimitedByFocus = true
            const row = makeRow(fanRowComponent, model, { fan: model.fans[0] })
            const limit = findChild(row, "fanSlider").limit
            compare(limit.value, 4500)
            compare(limit.color, "indigo")
            compare(limit.title, "Focus limit · 70%")
        }

        function test_expansionIsReadAndStored() {
            const model = createTemporaryObject(modelComponent, root)
            const panel = makeRow(controlsComponent, model)
            verify(!findChild(panel, "individualFans").visible)
            // A round bordered button at the large size, its chevron in the label's colour.
            const disclosure = findChild(panel, "disclosure")
            compare(disclosure.height, Theme.controlHeight("large"))
            compare(disclosure.width, disclosure.height)
            compare(disclosure.background.radius, disclosure.height / 2)
            verify(disclosure.background.border.width > 0)
            verify(Qt.colorEqual(findChild(disclosure, "chevron").color, Theme.label))
            mouseClick(disclosure)
            verify(findChild(panel, "individualFans").visible)
            compare(model.showIndividualFans, true)
            const again = makeRow(controlsComponent, model)
            verify(findChild(again, "individualFans").visible, "the next showing starts expanded")

            model.fans = [model.fans[0]]
            const single = makeRow(controlsComponent, model)
            verify(!findChild(single, "individualFans").visible, "one fan: its row alone")
            verify(findChild(single, "fanSlider"))
        }
    }
}
