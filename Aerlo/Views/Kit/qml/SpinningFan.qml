import QtQuick
import Aerlo.Kit

// A fan symbol turning rpm ÷ 3000 times a second (one turn a second at 3000 RPM). It stands still below 1 RPM,
// while the desktop asks for less motion and while it is not shown. A new speed continues from the present
// angle, and a change of less than 30 RPM leaves the rotation alone. The shared SpinClock turns it on its ticks.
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
        property bool turning: false
    }

    // Turns only while it can be seen: the fans of a hidden window cost nothing.
    readonly property bool isShown: visible && Window.window !== null && Window.window.visible
    readonly property bool isTurning: state_.turning

    function update() {
        const next = KitLogic.spinRate(rpm, Appearance.reduceMotion)
        const rateChanges = KitLogic.spinRateChanges(state_.rate, next)
        const turning = isShown && (rateChanges ? next : state_.rate) > 0
        if (!rateChanges && turning === state_.turning)
            return
        if (rateChanges)
            state_.rate = next
        state_.turning = turning
        SpinClock.turn(glyph, turning ? state_.rate : 0)
    }

    onRpmChanged: update()
    onIsShownChanged: update()
    Component.onCompleted: update()
    Component.onDestruction: SpinClock.turn(glyph, 0)
    Connections {
        target: Appearance
        function onReduceMotionChanged() { spinner.update() }
    }

    Icon {
        id: glyph
        objectName: "glyph"
        anchors.centerIn: parent
        name: "fan.fill"
        size: 15
        color: spinner.isEmphasized ? Theme.label : Theme.secondaryLabel
        // Drawn once and turned as a picture, not redrawn from its outline on every tick.
        layer.enabled: spinner.isTurning
        layer.smooth: true
    }
}
