import QtQuick
import QtTest
import Aerlo.Kit
import Aerlo.Panel

// The panel over the real model: the user's hand on a slider wins over the readings that keep coming.
Item {
    id: root
    width: 420
    height: 760

    Component { id: contentComponent; ContentView {} }

    TestCase {
        name: "LivePanel"
        when: windowShown

        function init() { fixture.reset() }

        function makeView(mode) {
            fixture.panel.controlMode = mode
            const view = createTemporaryObject(contentComponent, root, { model: fixture.panel })
            verify(view)
            waitForRendering(view)
            return view
        }
        // The value a slider takes at pixel `x`.
        function valueAt(slider, x) { return slider.from + (slider.to - slider.from) * x / slider.width }

        function test_temperatureDragSurvivesRefreshes() {
            const view = makeView("temperature")
            const slider = findChild(view, "temperatureSlider")
            const stored = fixture.panel.targetTemperature
            let x = Math.round(slider.width * 0.2)
            if (Math.abs(Math.round(valueAt(slider, x)) - stored) < 3)
                x = Math.round(slider.width * 0.8)
            const chosen = Math.round(valueAt(slider, x))

            mousePress(slider, x, 20)
            fixture.updateFans()
            fixture.setCpuTemperature(71.3)
            compare(slider.value, valueAt(slider, x), "a refresh does not move the slider under the hand")
            mouseRelease(slider, x, 20)

            tryVerify(() => fixture.sent().length > 0, eventWaitMs)
            compare(fixture.sent()[0].split(" ").slice(0, 2), ["hold", String(chosen)])
            compare(fixture.panel.targetTemperature, chosen)
            compare(slider.value, chosen)
        }

        // The source changed in Settings: the slider and the status take that source's target at once, and
        // a hold that rests with the fans under macOS does not read as Auto.
        function test_targetFollowsTheSource() {
            fixture.setTemperatureSource(0)
            const view = makeView("temperature")
            const slider = findChild(view, "temperatureSlider")
            fixture.panel.holdTemperature(38)
            fixture.setTemperatureSource(1)
            const target = fixture.panel.targetTemperature
            verify(target >= 50 && target <= 90, "the CPU's target, in its range: " + target)
            compare(slider.value, target)

            const auto = findChild(view, "autoButton")
            verify(auto.isProminent, "no hold: macOS runs the fans")
            fixture.setHolding(true)
            verify(!auto.isProminent, "a resting hold is not Auto")
        }

        function test_fanDragSurvivesFanUpdates_data() {
            return [
                { tag: "a single-fan Mac", fans: 1, expanded: false },
                { tag: "expanded rows", fans: 2, expanded: true },
            ]
        }
        function test_fanDragSurvivesFanUpdates(data) {
            fixture.updateFans(data.fans)
            fixture.panel.showIndividualFans = data.expanded
            const view = makeView("speed")
            const slider = findChild(view, "fanSlider")
            verify(slider)
            compare(slider.isEnabled, true)

            const start = Math.round(slider.width * 0.3)
            const end = Math.round(slider.width * 0.6)
            mousePress(slider, start, 20)
            fixture.updateFans()
            mouseMove(slider, end, 20)
            fixture.updateFans()
            verify(findChild(view, "fanSlider") === slider, "the row under the hand is the same row")
            const chosen = Math.round(valueAt(slider, end))
            mouseRelease(slider, end, 20)

            tryVerify(() => fixture.sent().length > 0, eventWaitMs)
            compare(fixture.sent(), ["setFan 0 " + chosen])
        }

        function test_fanRowsLiveAsLongAsTheirFan() {
            fixture.panel.showIndividualFans = true
            const view = makeView("speed")
            const rows = findChild(view, "individualFans")
            const first = findChild(rows, "fanSlider")
            fixture.updateFans()
            verify(findChild(rows, "fanSlider") === first)
            fixture.updateFans(1)
            // One fan left: its row alone, without the All Fans row.
            verify(!rows.visible)
            verify(findChild(view, "fanSlider") !== null)
        }

        // A refused approval is asked for again from the banner, and the state read again after it.
        function test_bannerAsksForApprovalAgain() {
            fixture.uninstallHelper(1)
            fixture.setHelperStatus("notInstalled")
            const view = makeView("speed")
            const banner = findChild(view, "helperBanner")
            const enable = "pkexec helper-program --install-helper"

            mouseClick(findChild(banner, "noticeButton"))
            tryCompare(fixture.panel, "helperStatus", "needsApproval", eventWaitMs)
            compare(findChild(banner, "noticeTitle").text, "Approval Required")
            compare(findChild(banner, "noticeButton").text, "Ask Again")
            compare(fixture.serviceCommands(), [enable])

            mouseClick(findChild(banner, "noticeButton"))
            tryCompare(fixture.panel, "helperStatus", "ready", eventWaitMs)
            compare(fixture.serviceCommands(), [enable, enable])
            verify(!banner.visible)
        }

        SignalSpy { id: fansSpy; signalName: "fansChanged" }
        SignalSpy { id: sourceSpy; signalName: "temperatureSourceChanged" }
        SignalSpy { id: targetSpy; signalName: "targetTemperatureChanged" }

        function test_aRefreshNotifiesOnlyWhatChanged() {
            for (const spy of [fansSpy, sourceSpy, targetSpy]) {
                spy.target = fixture.panel
                spy.clear()
            }
            fixture.updateFans()
            compare(fansSpy.count, 1)
            compare(sourceSpy.count, 0)
            compare(targetSpy.count, 0)
            fixture.panel.controlMode = "speed"
            fixture.panel.controlMode = fixture.panel.controlMode
            compare(sourceSpy.count, 0)

            // A hidden window's panel tells nothing, and catches up once when it is shown again.
            fixture.panel.isLive = false
            fixture.updateFans()
            fixture.updateFans()
            compare(fansSpy.count, 1)
            fixture.panel.isLive = true
            compare(fansSpy.count, 2)
            compare(targetSpy.count, 0)
        }
    }
}
