import QtQuick
import Aerlo.Activities

// The cooling activity where only a glyph fits: a ring open at the bottom with a knob at the temperature.
Item {
    id: mini
    property real position: 0.5
    property bool isStandby: false
    property real size: 23

    width: size; height: size
    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const heat = Shapes.heat, r = 0.38 * mini.size, c = mini.size / 2
            ctx.lineWidth = 0.14 * mini.size
            ctx.lineCap = "round"
            // From the lower left (30° past straight down) clockwise over the top to the lower right.
            const pieces = 24
            for (let i = 0; i < pieces; ++i) {
                const t = (i + 0.5) / pieces * 3, k = Math.min(Math.floor(t), 2), f = t - k
                const a = heat[k], b = heat[k + 1]
                ctx.strokeStyle = Qt.rgba(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1)
                const from = Math.PI / 2 + (30 + 300 * i / pieces) * Math.PI / 180
                const to = Math.PI / 2 + (30 + 300 * (i + 1) / pieces) * Math.PI / 180
                ctx.beginPath(); ctx.arc(c, c, r, from, to); ctx.stroke()
            }
            const angle = Math.PI / 2 + Shapes.miniGaugeKnobAngle(mini.position) * Math.PI / 180
            ctx.fillStyle = "white"
            ctx.beginPath()
            ctx.arc(c + r * Math.cos(angle), c + r * Math.sin(angle), 0.12 * mini.size, 0, 2 * Math.PI)
            ctx.fill()
        }
        Connections { target: mini; function onPositionChanged() { canvas.requestPaint() } }
    }
    Symbol {
        anchors.centerIn: parent
        name: mini.isStandby ? "checkmark" : "arrow.down"
        size: (mini.isStandby ? 0.24 : 0.32) * mini.size
        font.weight: Font.Black
        color: mini.isStandby ? Shapes.standby : Shapes.heat[0]
    }
}
