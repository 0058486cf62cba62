import QtQuick
import QtTest
import Aerlo.Kit
import Aerlo.Panel

Item {
    id: root
    width: 420
    height: 700

    Component { id: modelComponent; FakeModel {} }
    Component { id: temperatureComponent; TemperaturePanel { width: 388 } }
    Component { id: noiseComponent; NoisePanel { width: 388 } }

    TestCase {
        name: "ModePanels"
        when: windowShown

        function edit(slider, value) {
            slider.editingChanged(true)
            slider.edited(value)
            slider.editingChanged(false)
        }
        function make(component, model) {
            const panel = createTemporaryObject(component, root, { model: model })
            verify(panel)
            return panel
        }

        function test_temperaturePanelLoadsTheTargetAndHoldsTheRoundedRelease() {
            const model = createTemporaryObject(modelComponent, root)
            const panel = make(temperatureComponent, model)
            const slider = findChild(panel, "temperatureSlider")
            compare(slider.value, 75, "the model's target replaces the panel's 70")
            compare(slider.label, "75 °C")
            compare(slider.marker.title, "Now 73 °C")
            compare(slider.marker.detail, "CPU temperature")
            edit(slider, 69.6)
            compare(panel.sliderValue, 70)
            compare(model.calls, ["holdTemperature 70"])

            // One arrow press shows the next whole degree, in either unit, and holds it once the keys rest.
            slider.forceActiveFocus()
            keyClick(Qt.Key_Right)
            compare(slider.label, "71 °C")
            findChild(slider, "scrollEnd").triggered()
            compare(model.calls, ["holdTemperature 70", "holdTemperature 71"])
            model.temperatureUnit = "fahrenheit"
            keyClick(Qt.Key_Left)
            compare(slider.label, "159 °F")
            findChild(slider, "scrollEnd").triggered()
            model.temperatureUnit = "celsius"

            model.temperatureSource = "overall"
            model.targetTemperature = 40
            model.temperatureSourceChanged()
            compare(slider.value, 40)
            compare(slider.from, 30)
            compare(slider.to, 65)
        }

        function test_temperatureStatus() {
            const model = createTemporaryObject(modelComponent, root)
            const panel = make(temperatureComponent, model)
            const status = findChild(panel, "status")
            compare(status.text, "macOS is controlling the fans. Drag to set a target temperature.")
            model.isHoldingTemperature = true
            model.targetTemperature = 70
            model.limitSummary = "Limited to 60% by Focus"
            compare(status.text, "CPU 73 °C · Cooling down · Limited to 60% by Focus")
        }

        // While a calibration owns the fans the target slider and Auto do nothing.
        function test_calibrationOwnsTheFans() {
            const model = createTemporaryObject(modelComponent, root)
            model.isCalibrating = true
            const panel = make(temperatureComponent, model)
            const slider = findChild(panel, "temperatureSlider")
            verify(!slider.isEnabled)
            verify(!findChild(panel, "autoButton").enabled)
            edit(slider, 80)
            compare(model.calls, [])
        }

        function test_noiseReleases_data() {
            return [
                { tag: "0.4 dB is Auto", value: 0.4, calls: ["returnToAuto"], after: 0, label: "Auto" },
                { tag: "0.5 dB is 1 dB", value: 0.5, calls: ["setNoiseTarget 1"], after: 1, label: "+1 dB" },
                { tag: "the top is clamped", value: 6.6, calls: ["setNoiseTarget 7"], after: 6.6, label: "+7 dB" },
            ]
        }
        function test_noiseReleases(data) {
            const model = createTemporaryObject(modelComponent, root)
            const panel = make(noiseComponent, model)
            const slider = findChild(panel, "noiseSlider")
            compare(slider.value, 3)
            compare(slider.to, 6.6)
            edit(slider, data.value)
            compare(model.calls, data.calls)
            fuzzyCompare(panel.sliderValue, data.after, 1e-9)
            compare(slider.label, data.label)
        }

        function test_noiseHoldUnderAFocusLimit() {
            const model = createTemporaryObject(modelComponent, root)
            model.holdsNoise = true
            model.noiseTarget = 8
            model.noiseRange = 10
            model.noiseCeiling = 5
            model.noiseCeilingByFocus = true
            model.currentNoiseLevel = 5.6
            model.fans = [{ id: 0, actual: 3000, minimum: 1000, maximum: 6000, target: 3000, isManual: true }]
            const panel = make(noiseComponent, model)
            const slider = findChild(panel, "noiseSlider")
            compare(slider.shownValue, 5)
            compare(slider.label, "+5 dB · Limited")
            compare(slider.limit.color, "indigo")
            compare(slider.limit.title, "Focus limit · +5 dB")
            compare(slider.marker.title, "Now about +6 dB")
            compare(findChild(panel, "status").text, "Noise +6 dB · On target")
        }

        function test_noiseCalibrationPromptAndPause() {
            const model = createTemporaryObject(modelComponent, root)
            model.hasNoiseCalibration = false
            const panel = make(noiseComponent, model)
            verify(findChild(panel, "calibrationPrompt").visible)
            mouseClick(findChild(panel, "noticeButton"))
            compare(model.calls, ["openNoiseSettings"])

            model.hasNoiseCalibration = true
            model.isCalibrating = true
            const slider = findChild(panel, "noiseSlider")
            verify(slider)
            verify(!slider.isEnabled)
            compare(findChild(panel, "status").text, "Calibrating. Fan control is paused.")
        }

        function test_smallRangeRunsToOne() {
            const model = createTemporaryObject(modelComponent, root)
            model.noiseRange = 0.8
            const panel = make(noiseComponent, model)
            compare(findChild(panel, "noiseSlider").to, 1)
        }
    }
}
