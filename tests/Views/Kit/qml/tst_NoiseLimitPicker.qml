import QtQuick
import QtTest
import Aerlo.Kit

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: pickerComponent
        NoiseLimitPicker {
            property var written: []
            calibration: sampleCalibration
            onSelected: (value) => { written.push(value); selection = value }
        }
    }

    TestCase {
        name: "NoiseLimitPicker"
        when: windowShown

        function test_noLimitIsChosenWithoutASelection() {
            const picker = createTemporaryObject(pickerComponent, root)
            compare(picker.currentIndex, 0)
            compare(picker.displayText, "No Limit")
            compare(picker.items[1].text.indexOf("Quietest · up to "), 0)
        }

        function test_aLimitOutsideTheChoicesIsOffered() {
            const picker = createTemporaryObject(pickerComponent, root, { selection: 4.5 })
            const last = picker.items[picker.items.length - 1]
            compare(last.value, 4.5)
            compare(last.text.indexOf("+4 dB · up to "), 0)
            compare(picker.currentIndex, picker.items.length - 1)
        }

        function test_choosingWritesTheValue() {
            const picker = createTemporaryObject(pickerComponent, root, { selection: 4.5 })
            picker.activated(1)
            compare(picker.written, [0])
            compare(picker.currentIndex, 1)
            picker.activated(0)
            compare(picker.written[1], undefined)
            compare(picker.displayText, "No Limit")
        }
    }
}
