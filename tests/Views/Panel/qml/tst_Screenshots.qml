import QtQuick
import QtTest
import Aerlo.Kit
import Aerlo.Panel

// The main panel in every state it shows, in light and dark, saved as pictures under <build>/screenshots/panel
// so that anyone can look at them: each mode in both forms, then the banners, the error, the progress and
// no-fans states, the Focus icon, the hot readout, the slider marks with their popovers and the More menu.
// Each picture is taken once the panel's animations have run out, and holds the panel and nothing else.
Item {
    id: root
    width: 900
    height: 900

    Component { id: modelComponent; FakeModel {} }
    Component {
        id: windowComponent
        Column {
            property alias model: content.model
            PanelToolbar { width: content.width; model: content.model }
            ContentView { id: content; isMenuBar: false }
        }
    }
    Component {
        id: panelComponent
        Rectangle {
            property alias model: content.model
            width: content.width
            height: content.implicitHeight
            radius: 12
            color: Theme.panelBackground
            border.color: Theme.glassEdge
            ContentView { id: content; isMenuBar: true }
        }
    }
    // Room above the panel for a popover, or beside and below it for the More menu, in the picture.
    Component {
        id: frameComponent
        Rectangle {
            property alias model: content.model
            property real above: 0
            property real below: 0
            width: content.width
            height: above + content.implicitHeight + below
            color: Theme.windowBackground
            ContentView { id: content; y: parent.above; isMenuBar: true }
        }
    }

    readonly property var fixed: [
        { id: 0, actual: 3480, minimum: 1200, maximum: 6500, target: 3500, isManual: true },
        { id: 1, actual: 3505, minimum: 1200, maximum: 6500, target: 3500, isManual: true }
    ]
    readonly property var automatic: [
        { id: 0, actual: 2412, minimum: 1200, maximum: 6500, target: 0, isManual: false },
        { id: 1, actual: 2388, minimum: 1200, maximum: 6500, target: 0, isManual: false }
    ]
    readonly property var maximum: [
        { id: 0, actual: 6500, minimum: 1200, maximum: 6500, target: 6500, isManual: true },
        { id: 1, actual: 6500, minimum: 1200, maximum: 6500, target: 6500, isManual: true }
    ]
    readonly property var schemes: [ { name: "light", dark: false }, { name: "dark", dark: true } ]

    TestCase {
        name: "Screenshots"
        when: windowShown

        function cleanup() {
            Theme.dark = Qt.binding(() => Appearance.colorScheme === 0 ? Theme.palette.window.hslLightness < 0.5
                                                                      : Appearance.colorScheme === 1)
        }

        // The entrance of the mode panel, the slider fills and the picker run for under 400 ms.
        function settle(item) {
            wait(700)
            waitForRendering(item)
        }
        function save(item, name) {
            const image = grabImage(item)
            verify(image.width >= 300 && image.height >= 60, name)
            compare(image.width, Math.round(item.width), "cropped to the panel")
            image.save(screenshotFolder + "/" + name + ".png")
        }
        function shootIn(scheme, forms, name, state) {
            Theme.dark = scheme.dark
            for (const form of forms) {
                const model = createTemporaryObject(modelComponent, root, state)
                const view = createTemporaryObject(form === "window" ? windowComponent : panelComponent, root,
                                                   { model: model })
                settle(view)
                save(view, form + "-" + name + "-" + scheme.name)
                view.destroy()
            }
        }

        function test_modes_data() {
            return [
                { tag: "auto", state: { fans: automatic, currentTemperature: 61.4, cpuTemperature: 61.4 } },
                { tag: "max", state: { fans: maximum, currentTemperature: 78.2, cpuTemperature: 78.2 } },
                { tag: "fixed-speed", state: { fans: fixed, showIndividualFans: true, currentTemperature: 68.7,
                                               cpuTemperature: 68.7 } },
                { tag: "temperature", state: { controlMode: "temperature", fans: fixed, isHoldingTemperature: true,
                                               targetTemperature: 70, currentTemperature: 73.2, cpuTemperature: 73.2 } },
                { tag: "noise", state: { controlMode: "noise", fans: fixed, holdsNoise: true, noiseTarget: 4,
                                         noiseRange: 9.4, currentNoiseLevel: 4.3, noiseCeiling: 6,
                                         currentTemperature: 66, cpuTemperature: 66 } },
            ]
        }
        function test_modes(data) {
            for (const scheme of schemes)
                shootIn(scheme, ["window", "menu-bar"], data.tag, data.state)
        }

        function test_states_data() {
            return [
                { tag: "helper-required", state: { helperStatus: "notInstalled", fans: automatic,
                                                   currentTemperature: 58, cpuTemperature: 58 } },
                { tag: "needs-approval", state: { helperStatus: "needsApproval", fans: automatic,
                                                  currentTemperature: 58, cpuTemperature: 58 } },
                { tag: "outdated", state: { helperStatus: "outdated", fans: automatic, currentTemperature: 58,
                                            cpuTemperature: 58 } },
                { tag: "error", state: { fans: automatic, currentTemperature: 58, cpuTemperature: 58,
                                         errorMessage: "The helper could not set fan 1: the SMC refused the write." } },
                { tag: "loading", state: { hasLoaded: false, fans: [], currentTemperature: undefined,
                                           cpuTemperature: undefined } },
                { tag: "no-fans", state: { fans: [], currentTemperature: 47.5, cpuTemperature: 47.5 } },
                { tag: "focus", state: { fans: fixed, isFocusRuleActive: true, focusSpeedLimit: 0.7, speedLimit: 0.7,
                                         isLimitedByFocus: true, limitNotes: "Focus is on",
                                         currentTemperature: 64, cpuTemperature: 64 } },
                { tag: "hot", state: { fans: maximum, currentTemperature: 91.6, cpuTemperature: 91.6 } },
            ]
        }
        function test_states(data) {
            for (const scheme of schemes)
                shootIn(scheme, ["window"], data.tag, data.state)
        }

        // A mark's popover, shown by resting the pointer on the mark.
        function test_markPopovers_data() {
            return [
                { tag: "temperature-reading", mark: "readingMark", slider: "temperatureSlider",
                  state: { controlMode: "temperature", fans: fixed, isHoldingTemperature: true, targetTemperature: 70,
                           currentTemperature: 73.2, cpuTemperature: 73.2 } },
                { tag: "noise-limit", mark: "limitMark", slider: "noiseSlider",
                  state: { controlMode: "noise", fans: fixed, holdsNoise: true, noiseTarget: 4, noiseRange: 9.4,
                           currentNoiseLevel: 3.1, noiseCeiling: 6, limitNotes: "Noise limit",
                           currentTemperature: 66, cpuTemperature: 66 } },
                { tag: "focus-limit", mark: "limitMark", slider: "allFansSlider",
                  state: { fans: fixed, isFocusRuleActive: true, focusSpeedLimit: 0.7, speedLimit: 0.7,
                           isLimitedByFocus: true, limitNotes: "Focus is on", currentTemperature: 64,
                           cpuTemperature: 64 } },
            ]
        }
        function test_markPopovers(data) {
            for (const scheme of schemes) {
                Theme.dark = scheme.dark
                const model = createTemporaryObject(modelComponent, root, data.state)
                const frame = createTemporaryObject(frameComponent, root, { model: model })
                settle(frame)
                const slider = findChild(frame, data.slider)
                const mark = findChild(slider, data.mark)
                verify(mark.visible, data.mark + " is drawn")
                const popover = findChild(mark, "popover")
                // Room above the slider for the popover, inside the picture.
                const needed = popover.height + 6 - slider.mapToItem(frame, 0, 0).y
                frame.above = Math.max(0, needed + 8)
                settle(frame)
                mouseMove(mark, 7, 20)
                tryCompare(popover, "visible", true, eventWaitMs)
                settle(frame)
                save(frame, "popover-" + data.tag + "-" + scheme.name)
                mouseMove(root, 890, 890)
            }
        }

        function test_moreMenu() {
            for (const scheme of schemes) {
                Theme.dark = scheme.dark
                const model = createTemporaryObject(modelComponent, root, { fans: automatic, availableVersion: "2.1",
                                                                            currentTemperature: 61.4 })
                const frame = createTemporaryObject(frameComponent, root, { model: model })
                const menu = findChild(frame, "moreMenu")
                menu.open()
                tryCompare(menu, "opened", true, eventWaitMs)
                // The menu hangs below the header row: the picture reaches down to its bottom edge.
                const bottom = menu.parent.mapToItem(frame, 0, menu.y + menu.height).y
                frame.below = Math.max(0, bottom - frame.height + 8)
                settle(frame)
                save(frame, "menu-bar-more-menu-" + scheme.name)
                menu.close()
            }
        }
    }
}
