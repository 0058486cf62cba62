import QtQuick
import Aerlo.Kit

// A fan symbol turning rpm ÷ 3000 times a second (one turn a second at 3000 RPM). It stands still below 1 RPM
// and while the desktop asks for less motion. A new speed continues from the present angle, and a change of
// less than 30 RPM leaves the rotation alone.
Item {
    id: spinner

    property real rpm: 0
    property bool isEmphasized: false
    // Turns a second at present.
    readonly property real rate: state_.rate

    width: 20
    height: 20
    implicitWidth: 20
    implicitHeight: 20

    QtObject {
        id: state_
        property real rate: 0
    }

    function update() {
        const next = KitLogic.spinRate(rpm, Appearance.reduceMotion)
        if (!KitLogic.spinRateChanges(state_.rate, next))
            return
        state_.rate = next
        spin.stop()
        const angle = glyph.rotation % 360
        glyph.rotation = angle
        if (next <= 0)
            return
        spin.from = angle
        spin.to = angle + 360
        spin.duration = 1000 / next
        spin.start()
    }

    onRpmChanged: update()
    Component.onCompleted: update()
    Connections {
        target: Appearance
        function onReduceMotionChanged() { spinner.update() }
    }

    Icon {
        id: glyph
        anchors.centerIn: parent
        name: "fan.fill"
        size: 15
        color: spinner.isEmphasized ? Theme.label : Theme.secondaryLabel
    }

    NumberAnimation {
        id: spin
        target: glyph
        property: "rotation"
        loops: Animation.Infinite
    }
}
