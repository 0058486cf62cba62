import QtQuick
import QtQuick.Controls
import QtTest
import Aerlo.Benchmark
import Aerlo.Kit

// The Thermal Benchmark sheet over a fake presenter: its height, the Start rule, the running state after Start,
// Stop, the footer's buttons and the last result's criteria. Pictures of both footers go to
// <build>/screenshots/benchmark.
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
            tryCompare(sheet, "opened", true, eventWaitMs)
            return sheet
        }
        function child(sheet, name) { return findChild(sheet.contentItem, name) }

        function cleanup() {
            Theme.dark = Qt.binding(() => Appearance.colorScheme === 0 ? Theme.palette.window.hslLightness < 0.5
                                                                      : Appearance.colorScheme === 1)
        }

        // Colours as drawn: a text keeps 8 bits a channel.
        function sameColour(a, b) { return String(a) === String(b) }

        // A footer button as drawn: lettered in `letters`, filled with `fill` when one is given, a glass capsule
        // at the large size.
        function verifyCapsule(button, text, letters, fill) {
            compare(button.text, text)
            verify(sameColour(button.contentItem.color, letters), text + " lettered in " + button.contentItem.color)
            if (fill !== undefined)
                tryVerify(() => sameColour(button.background.color, fill), eventWaitMs,
                          text + " filled with " + button.background.color)
            compare(button.height, Theme.controlHeight("large"), text + " at the large size")
            compare(button.background.radius, button.height / 2, text + " is a capsule")
        }

        function shoot(sheet, name) {
            for (const dark of [false, true]) {
                Theme.dark = dark
                // The glass has faded to the new look.
                const left = child(sheet, "leftButton")
                tryVerify(() => sameColour(left.background.color, Theme.glass), eventWaitMs, "glass " + left.background.color)
                waitForRendering(sheet.contentItem)
                grabImage(sheet.background.parent).save(screenshotFolder + "/" + name + (dark ? "-dark" : "-light") + ".png")
            }
            Theme.dark = false
        }

        // Before a run: Start in the prominent (accent) glass, greyed while it cannot start, and Close.
        function test_setupFooter() {
            const presenter = fakePresenter.createObject(root) // outlives the sheet, which is destroyed at the end of each test
            const sheet = makeSheet(presenter)
            Theme.dark = false
            verifyCapsule(child(sheet, "rightButton"), "Start", "#ffffff", Theme.accent)
            verifyCapsule(child(sheet, "leftButton"), "Close", Theme.label)
            shoot(sheet, "thermal-benchmark-setup")
            presenter.canStart = false // unplugged
            verifyCapsule(child(sheet, "rightButton"), "Start", Theme.disabledLabel, Theme.disabledFill)
        }

        // While a run goes on: Stop in red (destructive), then Done in the plain glass.
        function test_runningFooter() {
            const presenter = fakePresenter.createObject(root)
            const sheet = makeSheet(presenter)
            Theme.dark = false
            presenter.start("quick")
            verifyCapsule(child(sheet, "leftButton"), "Stop", Theme.red)
            verifyCapsule(child(sheet, "rightButton"), "Done", Theme.label, Theme.glass)
            tryCompare(child(sheet, "progress"), "value", 0.25, eventWaitMs)
            shoot(sheet, "thermal-benchmark-running")
        }

        function test_startRuleAndHeight() {
            const presenter = fakePresenter.createObject(root) // outlives the sheet, which is destroyed at the end of each test
            const sheet = makeSheet(presenter)
            tryCompare(sheet, "height", 470, eventWaitMs)
            verify(child(sheet, "rightButton").enabled)
            compare(child(sheet, "beforeYouStart").footer, "")
            presenter.canStart = false // unplugged
            tryCompare(sheet, "height", 500, eventWaitMs)
            verify(!child(sheet, "rightButton").enabled)
            compare(child(sheet, "beforeYouStart").footer, "Needs Temperature mode holding a target, and power connected.")
            compare(child(sheet, "kind-quick").subtitle, "Quick. About 60 min.")
        }

        // Over a window lower than the sheet, the sheet keeps its height in a window of its own, its buttons in it.
        function test_keepsItsHeightOverALowWindow() {
            const presenter = fakePresenter.createObject(root)
            presenter.canStart = false
            const window = root.Window.window
            const height = window.height
            window.height = 420
            try {
                const sheet = makeSheet(presenter)
                tryCompare(sheet, "height", 500, eventWaitMs)
                compare(sheet.sheetWindow.height, 500)
                verify(sheet.sheetWindow !== window)
                const button = child(sheet, "rightButton")
                const bottom = button.mapToItem(sheet.contentItem, 0, button.height).y
                verify(bottom <= sheet.height, "the buttons show: " + bottom)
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
            tryCompare(child(sheet, "progress"), "value", 0.25, eventWaitMs)
            compare(sheet.closePolicy, Popup.NoAutoClose)
            compare(child(sheet, "rightButton").text, "Done")
            mouseClick(child(sheet, "leftButton"))
            verify(!child(sheet, "inProgress").visible)
            verify(child(sheet, "interrupted").visible)
            compare(child(sheet, "interruption").text,
                    "The benchmark ended before completing (stopped). No results were saved.")
        }

        // The bar shows the steps done: at step 0 it stands empty, with no running stretch.
        function test_progressAtStepZeroIsEmpty() {
            const presenter = fakePresenter.createObject(root)
            const sheet = makeSheet(presenter)
            presenter.running = true
            const bar = child(sheet, "progress")
            verify(!bar.indeterminate, "a running stretch at step 0")
            compare(bar.value, 0)
            const fill = findChild(bar, "fill")
            verify(fill.visible)
            compare(fill.width, 0)
            verify(!findChild(bar, "runner").visible)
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
            tryCompare(sheet, "opened", false, eventWaitMs)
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
