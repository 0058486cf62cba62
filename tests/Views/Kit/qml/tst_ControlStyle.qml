import QtQuick
import QtQuick.Controls
import QtTest
import Aerlo.Kit

// The one control style: disabled controls stay readable (4.5:1, worked out from the colours the controls
// draw with, over every background of the Theme, light and dark), menus show shortcuts, and a pop-up menu
// cuts none of its items.
Item {
    id: root
    width: 500
    height: 500

    Component { id: glassComponent; GlassButton { text: "Auto"; enabled: false } }
    Component { id: prominentComponent; ProminentButton { text: "Install Helper"; enabled: false } }
    Component { id: rowButtonComponent; RowButton { text: "Upload Now" } }
    Component { id: switchComponent; ToggleSwitch { text: "Launch at Login"; enabled: false } }
    Component { id: choiceComponent; ChoiceBox { model: ["No Limit", "+4 dB · up to 45% speed"]; enabled: false } }
    Component {
        id: sliderComponent
        CapsuleSlider { width: 300; label: "1850 RPM"; rpm: 1850; isActive: true; isEnabled: false }
    }
    Component {
        id: menuComponent
        AppMenu {
            Action { text: "Auto"; shortcut: "Ctrl+Shift+A" }
            Action { text: "Quit Aerlo"; shortcut: StandardKey.Quit }
            Action { text: "Help Centre" }
            Action { text: "Max"; shortcut: "Ctrl+Shift+M"; enabled: false }
        }
    }
    Component { id: progressComponent; CapsuleProgress { width: 200 } }
    Component {
        id: pickerComponent
        NoiseLimitPicker { calibration: sampleCalibration; selection: 4.5 }
    }

    TestCase {
        name: "ControlStyle"
        when: windowShown

        function cleanup() { Theme.dark = Qt.binding(() => Appearance.colorScheme === 0
                                                     ? Theme.palette.window.hslLightness < 0.5
                                                     : Appearance.colorScheme === 1) }

        function channel(c) { return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4) }
        function luminance(c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b) }
        // `top` laid over the opaque `bottom`.
        function over(top, bottom) {
            return Qt.rgba(top.r * top.a + bottom.r * (1 - top.a), top.g * top.a + bottom.g * (1 - top.a),
                           top.b * top.a + bottom.b * (1 - top.a), 1)
        }
        function contrast(text, fill, background) {
            const back = over(fill, background)
            const a = luminance(over(text, back)), b = luminance(back)
            return (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)
        }

        // Each disabled control: its text colour and the fill behind the text.
        function disabledLooks() {
            const glass = createTemporaryObject(glassComponent, root)
            const prominentGlass = createTemporaryObject(glassComponent, root, { isProminent: true })
            const prominent = createTemporaryObject(prominentComponent, root)
            const toggle = createTemporaryObject(switchComponent, root)
            const choice = createTemporaryObject(choiceComponent, root)
            const slider = createTemporaryObject(sliderComponent, root)
            const menu = createTemporaryObject(menuComponent, root)
            menu.open()
            const item = menu.itemAt(3)
            return [
                { name: "glass button", text: glass.contentItem.color, fill: glass.background.color, opacity: glass.opacity },
                { name: "prominent glass button", text: prominentGlass.contentItem.color,
                  fill: prominentGlass.background.color, opacity: prominentGlass.opacity },
                { name: "prominent button", text: prominent.contentItem.color, fill: prominent.background.color,
                  opacity: prominent.opacity },
                { name: "switch label", text: toggle.contentItem.color, fill: Qt.rgba(0, 0, 0, 0), opacity: toggle.opacity },
                { name: "pop-up menu", text: choice.contentItem.color, fill: choice.background.color, opacity: choice.opacity },
                { name: "slider", text: findChild(slider, "valueLabel").color, fill: Theme.disabledFill, opacity: slider.opacity },
                { name: "menu entry", text: item.tint, fill: Qt.rgba(0, 0, 0, 0), opacity: item.opacity },
            ]
        }

        function test_disabledControlsAreReadable_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        function test_disabledControlsAreReadable(data) {
            Theme.dark = data.dark
            for (const look of disabledLooks()) {
                compare(look.opacity, 1, look.name + " is not faded (fading takes the contrast away)")
                for (const background of Theme.backgrounds) {
                    const ratio = contrast(look.text, look.fill, background)
                    verify(ratio >= 4.5, look.name + " on " + background + ": " + ratio.toFixed(2) + ":1")
                }
            }
        }

        function test_disabledLooksDifferFromEnabled() {
            const slider = createTemporaryObject(sliderComponent, root)
            const label = findChild(slider, "valueLabel")
            const disabledText = String(label.color)
            slider.isEnabled = true
            verify(!Qt.colorEqual(label.color, disabledText))
            const button = createTemporaryObject(glassComponent, root, { isProminent: true })
            const grey = String(button.background.color)
            button.enabled = true
            tryVerify(() => Qt.colorEqual(button.background.color, Theme.accent), eventWaitMs)
            verify(!Qt.colorEqual(grey, Theme.accent))
        }

        // Each control size the views name by word is one height, whichever button draws it, and each is taller
        // than the size before it.
        function test_eachControlSizeIsOneHeight_data() {
            return [
                { tag: "small", height: 20 },
                { tag: "regular", height: 26 },
                { tag: "large", height: 32 },
                { tag: "extraLarge", height: 40 },
            ]
        }
        function test_eachControlSizeIsOneHeight(data) {
            compare(Theme.controlHeight(data.tag), data.height)
            const glass = createTemporaryObject(glassComponent, root, { controlSize: data.tag })
            const circle = createTemporaryObject(glassComponent, root, { controlSize: data.tag, isCircle: true })
            const capsule = createTemporaryObject(rowButtonComponent, root, { controlSize: data.tag })
            compare(glass.height, data.height, "glass button")
            compare(circle.height, data.height, "round glass button")
            compare(circle.width, data.height, "round glass button's width")
            compare(capsule.height, data.height, "bordered capsule")
            const sizes = ["small", "regular", "large", "extraLarge"]
            const below = sizes.indexOf(data.tag) - 1
            if (below >= 0)
                verify(Theme.controlHeight(sizes[below]) < data.height, sizes[below] + " is smaller")
        }
        function test_buttonsOfOneSizeByDefault() {
            compare(createTemporaryObject(prominentComponent, root).height, Theme.controlHeight("large"))
            compare(createTemporaryObject(rowButtonComponent, root).height, Theme.controlHeight("regular"))
            // Beside a slider the glass buttons keep their own 40 points.
            compare(createTemporaryObject(glassComponent, root).height, 40)
        }

        function test_menusShowTheirShortcuts() {
            const menu = createTemporaryObject(menuComponent, root)
            menu.open()
            compare(menu.itemAt(0).shortcutText, "Ctrl+Shift+A")
            // A standard key is written as the desktop binds it (the offscreen platform binds Quit to nothing).
            compare(menu.itemAt(2).shortcutText, "")
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                verify(item.implicitWidth <= item.width, "entry " + i + " fits")
            }
        }

        function test_popUpMenuCutsNoItem() {
            const picker = createTemporaryObject(pickerComponent, root)
            picker.popup.open()
            tryVerify(() => picker.popup.opened, eventWaitMs)
            const list = picker.popup.contentItem
            verify(list.count === picker.items.length)
            for (let i = 0; i < list.count; ++i) {
                const item = list.itemAtIndex(i)
                verify(item.implicitWidth <= item.width, picker.items[i].text + " fits its entry")
                compare(item.font.family, Theme.fontFamily)
            }
            verify(picker.implicitWidth >= picker.widestText + picker.leftPadding + picker.rightPadding)
        }

        // Tab shows which control has the keyboard, so Space never presses an unseen one; a click shows no ring.
        function test_keyboardFocusShowsARing_data() {
            return [
                { tag: "GlassButton", component: glassComponent },
                { tag: "ProminentButton", component: prominentComponent },
                { tag: "ToggleSwitch", component: switchComponent },
                { tag: "ChoiceBox", component: choiceComponent },
                { tag: "NoiseLimitPicker", component: pickerComponent },
            ]
        }
        function test_keyboardFocusShowsARing(data) {
            const control = createTemporaryObject(data.component, root, { enabled: true, x: 50, y: 50 })
            const ring = findChild(control, "focusRing")
            verify(ring, "the control has a ring")
            verify(!ring.visible)
            root.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(control.activeFocus, "Tab reaches the control")
            verify(ring.visible)
            verify(ring.width > 0 && ring.height > 0 && ring.border.width > 0)
            root.forceActiveFocus()
            verify(!ring.visible)
            mouseClick(control, 5, control.height / 2)
            if (control.popup)
                control.popup.close()
            verify(!ring.visible, "a click draws no ring")
        }

        // A progress bar shows its track at once and fills as far as its value; without a value a stretch runs.
        function test_progressBarDrawsItsTrackAndFill() {
            const bar = createTemporaryObject(progressComponent, root, { value: 0.5 })
            verify(bar.height > 0)
            verify(bar.background.color.a > 0, "the empty track shows")
            const fill = findChild(bar, "fill")
            compare(fill.width, 100)
            verify(Qt.colorEqual(fill.color, Theme.accent))
            bar.indeterminate = true
            verify(!fill.visible)
            const runner = findChild(bar, "runner")
            verify(runner.visible)
            const start = runner.x
            tryVerify(() => runner.x !== start, eventWaitMs, "the stretch runs")
        }

        function test_switchToggles() {
            const toggle = createTemporaryObject(switchComponent, root, { enabled: true })
            const knob = findChild(toggle, "knob")
            mouseClick(toggle)
            verify(toggle.checked)
            tryCompare(knob, "x", toggle.indicator.width - knob.width - 2, eventWaitMs)
            // The track's colour eases over on an animation of its own, which need not end on the knob's frame.
            tryVerify(() => Qt.colorEqual(toggle.indicator.color, Theme.accent), eventWaitMs, "the track turns accent")
        }
    }
}
