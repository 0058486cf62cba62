import QtQuick
import QtTest
import Aerlo.Kit
import Aerlo.Panel

// The main panel in each mode and in both forms, saved as pictures under <build>/screenshots/panel so that
// anyone can look at them. The model holds what the simulated Mac's two-fan laptop reports under load.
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

    readonly property var fixed: [
        { id: 0, actual: 3480, minimum: 1200, maximum: 6500, target: 3500, isManual: true },
        { id: 1, actual: 3505, minimum: 1200, maximum: 6500, target: 3500, isManual: true }
    ]
    readonly property var automatic: [
        { id: 0, actual: 2412, minimum: 1200, maximum: 6500, target: 0, isManual: false },
        { id: 1, actual: 2388, minimum: 1200, maximum: 6500, target: 0, isManual: false }
    ]
    readonly property var maximum: [
        { id: 0, actual: 6480, minimum: 1200, maximum: 6500, target: 6500, isManual: true },
        { id: 1, actual: 6495, minimum: 1200, maximum: 6500, target: 6500, isManual: true }
    ]

    TestCase {
        name: "Screenshots"
        when: windowShown

        function shoot(name, state) {
            for (const form of ["window", "menu-bar"]) {
                const model = createTemporaryObject(modelComponent, root, state)
                const view = createTemporaryObject(form === "window" ? windowComponent : panelComponent, root,
                                                   { model: model })
                wait(450)
                const image = grabImage(view)
                verify(image.width > 300)
                image.save(screenshotFolder + "/" + form + "-" + name + ".png")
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
                                         noiseRange: 9.4, currentNoiseLevel: 4.3, currentTemperature: 66,
                                         cpuTemperature: 66 } },
                { tag: "helper-required", state: { helperStatus: "notInstalled", fans: automatic, currentTemperature: 58,
                                                   cpuTemperature: 58 } },
            ]
        }
        function test_modes(data) {
            shoot(data.tag, data.state)
        }

        function test_moreMenu() {
            const model = createTemporaryObject(modelComponent, root, { fans: automatic, availableVersion: "2.1",
                                                                        currentTemperature: 61.4 })
            const view = createTemporaryObject(panelComponent, root, { model: model })
            const menu = findChild(view, "moreMenu")
            menu.open()
            tryCompare(menu, "opened", true)
            wait(300)
            const image = grabImage(root.Window.contentItem)
            image.save(screenshotFolder + "/menu-bar-more-menu.png")
            menu.close()
        }

        function test_dark() {
            const wasDark = Theme.dark
            Theme.dark = true
            shoot("dark-temperature", { controlMode: "temperature", fans: fixed, isHoldingTemperature: true,
                                        targetTemperature: 70, currentTemperature: 70.4, cpuTemperature: 70.4 })
            Theme.dark = wasDark
        }
    }
}
