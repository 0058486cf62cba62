import QtQuick
import Aerlo.Activities

// A fan ring: a track, the arc of `fill` from twelve o'clock clockwise, and the fan in the middle.
Item {
    id: ring
    property real size: 42
    property real fill: 0
    property real lineWidth: 4
    property real inset: 0
    property color tint
    property color track
    property real symbolSize: 16

    width: size; height: size
    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const r = ring.size / 2 - ring.inset - ring.lineWidth / 2
            ctx.lineWidth = ring.lineWidth
            ctx.strokeStyle = ring.track
            ctx.beginPath(); ctx.arc(ring.size / 2, ring.size / 2, r, 0, 2 * Math.PI); ctx.stroke()
            if (ring.fill <= 0) return
            ctx.strokeStyle = ring.tint
            ctx.lineCap = "round"
            ctx.beginPath()
            ctx.arc(ring.size / 2, ring.size / 2, r, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.min(ring.fill, 1))
            ctx.stroke()
        }
        Connections { target: ring; function onFillChanged() { canvas.requestPaint() } }
    }
    Symbol { anchors.centerIn: parent; name: "fan.fill"; size: ring.symbolSize; color: ring.tint }
}
