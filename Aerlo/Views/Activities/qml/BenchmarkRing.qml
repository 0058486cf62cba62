import QtQuick
import Aerlo.Activities

// A running benchmark where only a glyph fits: a segmented ring filling clockwise around a flame.
Item {
    id: ring
    property real progress: 0
    property real size: 23
    property int segments: 12

    width: size; height: size
    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const line = 0.15 * ring.size, r = (ring.size - line) / 2
            ctx.lineWidth = line
            for (const s of Shapes.ringSegments(ring.progress, ring.segments)) {
                ctx.strokeStyle = s.color
                ctx.beginPath()
                ctx.arc(ring.size / 2, ring.size / 2, r, (s.from - 0.25) * 2 * Math.PI, (s.to - 0.25) * 2 * Math.PI)
                ctx.stroke()
            }
        }
        Connections { target: ring; function onProgressChanged() { canvas.requestPaint() } }
    }
    Symbol { anchors.centerIn: parent; name: "flame.fill"; size: 0.42 * ring.size; color: Shapes.benchmark }
}
