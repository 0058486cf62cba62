import QtQuick
import QtTest
import Aerlo.Kit
import Aerlo.Panel

Item {
    id: root
    width: 420
    height: 800

    Component { id: modelComponent; FakeModel {} }
    Component { id: viewComponent; ContentView {} }
    Component {
        id: windowComponent
        Window {
            property alias view: inner
            width: 420
            height: 600
            ContentView { id: inner }
        }
    }

    TestCase {
        name: "ContentView"
        when: windowShown

        function make(properties) {
            const model = createTemporaryObject(modelComponent, root, properties || {})
            const view = createTemporaryObject(viewComponent, root, { model: model })
            verify(view)
            return view
        }

        function test_forms() {
            const window = make()
            compare(window.width, 420)
            verify(!findChild(window, "headerRow").visible)
            const panel = createTemporaryObject(viewComponent, root, { model: window.model, isMenuBar: true })
            compare(panel.width, 340)
            verify(findChild(panel, "headerRow").visible)
            compare(findChild(panel, "readoutText").text, "CPU 73 °C")
        }

        function test_banner_data() {
            return [
                { tag: "checking", status: "checking", title: "", call: "" },
                { tag: "ready", status: "ready", title: "", call: "" },
                { tag: "installing", status: "installing", title: "Helper Required", call: "" },
                { tag: "outdated", status: "outdated", title: "Helper Needs Reinstalling", call: "installHelper" },
                { tag: "approval", status: "needsApproval", title: "Approval Required", call: "installHelper" },
            ]
        }
        function test_banner(data) {
            const view = make({ helperStatus: data.status })
            const banner = findChild(view, "helperBanner")
            compare(banner.visible, data.title.length > 0)
            if (!banner.visible)
                return
            compare(findChild(banner, "noticeTitle").text, data.title)
            const button = findChild(banner, "noticeButton")
            compare(button.enabled, data.status !== "installing")
            mouseClick(button)
            compare(view.model.calls, data.call.length > 0 ? [data.call] : [])
        }

        function test_contentBeforeLoadingAndWithoutFans() {
            const loading = make({ hasLoaded: false })
            verify(findChild(loading, "progress").visible)
            verify(findChild(loading, "progress").isTurning)
            verify(!findChild(loading, "modePicker").visible)
            const empty = make({ fans: [] })
            verify(findChild(empty, "noFans").visible)
            verify(!findChild(empty, "modePicker").visible)
            verify(!findChild(empty, "progress").visible)
            verify(!findChild(empty, "progress").isTurning, "a spinner that is not shown does not turn")
            compare(findChild(empty, "noFansTitle").text, "No fans found")
        }

        // A Mac whose SMC nobody serves is not a Mac without fans: the notice names the cause and where the SMC
        // was looked for, in place of the reader's own message; once fans read, neither shows.
        function test_unreachableSmcIsNotAFanlessMac() {
            const view = make({ fans: [], smcUnreachable: true, errorMessage: "AppleSMC service not found" })
            verify(findChild(view, "noFans").visible)
            compare(findChild(view, "noFansTitle").text, "Can't reach the SMC")
            verify(findChild(view, "noFansMessage").text.indexOf("/run/user/1000/aerlo-smc.sock") >= 0)
            verify(findChild(view, "noFansMessage").text.indexOf("scripts/launch") >= 0)
            verify(!findChild(view, "errorLabel").visible)
            view.model.smcUnreachable = false
            view.model.fans = [{ id: 0, actual: 1850, minimum: 1000, maximum: 6000, target: 0, isManual: false }]
            verify(!findChild(view, "noFans").visible)
            verify(findChild(view, "modePicker").visible)
        }

        // The spinner of a window that is closed stops and lets go of the clock that turned it.
        function test_aSpinnerInAHiddenWindowStandsStill() {
            const window = createTemporaryObject(windowComponent, root)
            window.view.model = createTemporaryObject(modelComponent, root, { hasLoaded: false })
            const spinner = findChild(window.view, "progress")
            verify(!spinner.isTurning)
            const users = SpinClock.users
            window.show()
            tryVerify(() => spinner.isTurning, eventWaitMs)
            compare(SpinClock.users, users + 1)
            const angle = spinner.children[0].rotation
            tryVerify(() => spinner.children[0].rotation !== angle, eventWaitMs)
            window.hide()
            tryVerify(() => !spinner.isTurning, eventWaitMs)
            compare(SpinClock.users, users)
        }

        function test_pickerOnlySetsTheMode() {
            const view = make()
            mouseClick(findChild(view, "mode_temperature"))
            compare(view.model.controlMode, "temperature")
            tryVerify(() => findChild(view, "temperatureSlider") !== null, eventWaitMs)
            mouseClick(findChild(view, "mode_noise"))
            tryVerify(() => findChild(view, "noiseSlider") !== null, eventWaitMs)
            compare(view.model.calls, [])
        }

        // Settings set aside as the app started are said as a notice, never as an error.
        function test_aSettingsNoticeIsNoError() {
            const view = make({ settingsNotice: "Some settings couldn't be read and were set aside." })
            verify(findChild(view, "settingsNotice").visible)
            verify(!findChild(view, "errorLabel").visible)
        }

        function test_errorAndHotReadout() {
            const view = make({ errorMessage: "The helper was installed but did not respond.", cpuTemperature: 90,
                                temperatureSource: "gpu", currentTemperature: undefined })
            verify(findChild(view, "errorLabel").visible)
            const panel = createTemporaryObject(viewComponent, root, { model: view.model, isMenuBar: true })
            const readout = findChild(panel, "readoutText")
            compare(readout.text, "GPU \u2013\u2013")
            compare(readout.color, Theme.red)
        }
    }
}
