import QtQuick
import Aerlo.Kit

// A fan symbol turning rpm ÷ 3000 times a second (one turn a second at 3000 RPM). It stands still below 1 RPM,
// while the desktop asks for less motion and while it is not shown. A new speed continues from the present angle, and a change of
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

    // Turns only while it can be seen: the fans of a hidden window cost nothing.
    readonly property bool isShown: visible && Window.window !== null && Window.window.visible
    readonly property bool isTurning: spin.running

    function update() {
        const next = KitLogic.spinRate(rpm, Appearance.reduceMotion)
        const rateChanges = KitLogic.spinRateChanges(state_.rate, next)
        const turning = isShown && (rateChanges ? next : state_.rate) > 0
        if (!rateChanges && turning === spin.running)
            return
        if (rateChanges)
            state_.rate = next
        spin.stop()
        const angle = glyph.rotation % 360
        glyph.rotation = angle
        if (!turning)
            return
        spin.from = angle
        spin.to = angle + 360
        spin.duration = 1000 / state_.rate
        spin.start()
    }

    onRpmChanged: update()
    onIsShownChanged: update()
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
