import QtQuick
import QtQuick.Controls
import QtTest
import Aerlo.Benchmark

// The Thermal Benchmark sheet over a fake presenter: its height, the Start rule, the running state after Start,
// Stop, and the last result's criteria.
Item {
    id: root
    width: 800
    height: 700

    Component {
        id: fakePresenter
        FakePresenter {}
    }
    Component {
        id: sheetComponent
        ThermalBenchmarkSheet {}
    }

    TestCase {
        name: "ThermalBenchmarkSheet"
        when: windowShown

        function makeSheet(presenter) {
            const sheet = createTemporaryObject(sheetComponent, root, { presenter: presenter })
            sheet.open()
            tryCompare(sheet, "opened", true)
            return sheet
        }
        function child(sheet, name) { return findChild(sheet.contentItem, name) }

        function test_startRuleAndHeight() {
            const presenter = fakePresenter.createObject(root) // outlives the sheet, which is destroyed at the end of each test
            const sheet = makeSheet(presenter)
            tryCompare(sheet, "height", 470)
            verify(child(sheet, "rightButton").enabled)
            compare(child(sheet, "beforeYouStart").footer, "")
            presenter.canStart = false // unplugged
            tryCompare(sheet, "height", 500)
            verify(!child(sheet, "rightButton").enabled)
            compare(child(sheet, "beforeYouStart").footer, "Needs Temperature mode holding a target, and power connected.")
            compare(child(sheet, "kind-quick").subtitle, "Quick. About 60 min.")
        }

        // In a window lower than the sheet wants, the sheet stays inside it and its buttons stay in view.
        function test_fitsALowWindow() {
            const presenter = fakePresenter.createObject(root)
            presenter.canStart = false
            const window = root.Window.window
            const height = window.height
            window.height = 420
            try {
                const sheet = makeSheet(presenter)
                const overlay = sheet.Overlay.overlay
                tryCompare(overlay, "height", 420)
                tryVerify(() => sheet.height <= 404)
                const button = child(sheet, "rightButton")
                const bottom = button.mapToItem(overlay, 0, button.height).y
                verify(bottom <= overlay.height, "the buttons show: " + bottom)
            } finally {
                window.height = height
            }
        }

        function test_startShowsProgressAndStopTheInterruption() {
            const presenter = fakePresenter.createObject(root) // outlives the sheet, which is destroyed at the end of each test
            const sheet = makeSheet(presenter)
            compare(sheet.kind, "quick")
            const pick = child(sheet, "pick-comprehensive")
            mouseClick(pick)
            compare(sheet.kind, "comprehensive")
            mouseClick(child(sheet, "rightButton"))
            compare(presenter.started, ["comprehensive"])
            verify(sheet.opened) // Start does not close the sheet
            verify(child(sheet, "inProgress").visible)
            verify(!child(sheet, "beforeYouStart").visible)
            compare(child(sheet, "statusLine").text, "Short burst · Standard · Cooling down")
            compare(child(sheet, "progress").to, 1)
            tryCompare(child(sheet, "progress"), "value", 0.25)
            compare(sheet.closePolicy, Popup.NoAutoClose)
            compare(child(sheet, "rightButton").text, "Done")
            mouseClick(child(sheet, "leftButton"))
            verify(!child(sheet, "inProgress").visible)
            verify(child(sheet, "interrupted").visible)
            compare(child(sheet, "interruption").text,
                    "The benchmark ended before completing (stopped). No results were saved.")
        }

        // Escape is refused while a benchmark runs and closes the sheet otherwise, wherever the keyboard was.
        function test_escapeClosesOnlyWhenNothingRuns() {
            const presenter = fakePresenter.createObject(root) // outlives the sheet, which is destroyed at the end of each test
            const sheet = makeSheet(presenter)
            presenter.running = true
            keyClick(Qt.Key_Escape)
            verify(sheet.opened)
            presenter.running = false
            keyClick(Qt.Key_Escape)
            tryCompare(sheet, "opened", false)
        }

        function test_lastResultShowsOneRowPerCriterion() {
            const presenter = fakePresenter.createObject(root) // outlives the sheet, which is destroyed at the end of each test
            const sheet = makeSheet(presenter)
            verify(!child(sheet, "lastResult").visible)
            presenter.criteria = [{ title: "Holds the target better than standard", passes: true },
                                  { title: "Never clearly worse on any workload", passes: false },
                                  { title: "Never hotter than standard", passes: true }]
            presenter.hasResult = true
            verify(child(sheet, "lastResult").visible)
            compare(child(sheet, "criterion1").symbol, "xmark")
            compare(child(sheet, "criterion2").title, "Never hotter than standard")
            compare(child(sheet, "criterion3"), null)
            verify(child(sheet, "criterion2").height >= 50)
        }
    }
}
