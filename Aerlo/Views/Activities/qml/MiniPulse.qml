import QtQuick
import Aerlo.Activities

// A running health check where only a glyph fits: one small heartbeat.
Item {
    id: mini
    property real size: 23

    width: size; height: size
    Canvas {
        id: canvas
        width: 0.66 * mini.size
        height: 0.46 * mini.size
        anchors.centerIn: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const pts = Shapes.miniBeat(width, height)
            ctx.strokeStyle = Shapes.health
            ctx.lineWidth = 0.08 * mini.size
            ctx.lineCap = "round"; ctx.lineJoin = "round"
            ctx.beginPath(); ctx.moveTo(pts[0].x, pts[0].y)
            for (let i = 1; i < pts.length; ++i) ctx.lineTo(pts[i].x, pts[i].y)
            ctx.stroke()
        }
    }
}
