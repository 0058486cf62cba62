import QtQuick
import QtTest
import Aerlo.Kit

Item {
    id: root
    width: 100
    height: 100

    Component { id: fanComponent; SpinningFan {} }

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
    }
}
