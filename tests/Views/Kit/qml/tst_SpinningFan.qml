import QtQuick
import QtQuick.Window
import QtTest
import Aerlo.Kit

Item {
    id: root
    width: 100
    height: 100

    Component { id: fanComponent; SpinningFan {} }
    Component {
        id: windowComponent
        Window {
            property alias fan: fan
            width: 40
            height: 40
            SpinningFan { id: fan; rpm: 3000 }
        }
    }

    TestCase {
        name: "SpinningFan"
        when: windowShown

        function test_rateFollowsTheSpeedWithHysteresis() {
            const fan = createTemporaryObject(fanComponent, root, { rpm: 0.5 })
            compare(fan.rate, 0, "still below 1 RPM")
            compare(fan.width, 20)
            fan.rpm = 3000
            compare(fan.rate, 1)
            fan.rpm = 3020
            compare(fan.rate, 1, "a change under 30 RPM leaves the rotation alone")
            fan.rpm = 3040
            fuzzyCompare(fan.rate, 3040 / 3000, 1e-9)
            fan.rpm = 0
            compare(fan.rate, 0)
            fan.rpm = 10
            fuzzyCompare(fan.rate, 10 / 3000, 1e-9, "from standstill any speed starts it")
        }

        // A fan that cannot be seen costs nothing, and takes up its speed again when it is shown.
        function test_turnsOnlyWhileShown() {
            const fan = createTemporaryObject(fanComponent, root, { rpm: 3000 })
            verify(fan.isTurning)
            fan.visible = false
            verify(!fan.isTurning)
            fan.rpm = 4500
            verify(!fan.isTurning)
            fan.visible = true
            verify(fan.isTurning)
            fuzzyCompare(fan.rate, 1.5, 1e-9)

            const window = createTemporaryObject(windowComponent, root)
            verify(!window.fan.isTurning, "a window not yet shown")
            window.visible = true
            tryVerify(() => window.fan.isTurning, eventWaitMs)
            window.visible = false
            tryVerify(() => !window.fan.isTurning, eventWaitMs, "a hidden window")
        }

        // Every turning fan moves on one shared clock, at the rate of its speed; the clock stops with the last.
        function test_turnsOnTheSharedClockAndStopsItWithTheLast() {
            const first = createTemporaryObject(fanComponent, root, { rpm: 3000 })
            const second = createTemporaryObject(fanComponent, root, { rpm: 6000 })
            compare(SpinClock.users, 2)
            const glyph = findChild(first, "glyph")
            const start = glyph.rotation
            tryVerify(() => glyph.rotation !== start, eventWaitMs, "the symbol turned")
            first.rpm = 0
            second.visible = false
            compare(SpinClock.users, 0)
            const stopped = glyph.rotation
            wait(200)
            compare(glyph.rotation, stopped, "a stopped symbol stands where it was")
            first.rpm = 3000
            compare(glyph.rotation, stopped, "and starts again from there")
            first.rpm = 0
            second.destroy()
            compare(SpinClock.users, 0, "a fan that is not turning gives nothing back when it goes")
        }
    }
}
