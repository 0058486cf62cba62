import QtQuick
import Aerlo.Activities

// Recent temperatures against the dashed target, on the gauge's scale.
Canvas {
    id: curve
    property var cooling

    readonly property var range: Shapes.curveRange(cooling.target, cooling.recent)

    Accessible.ignored: true
    onCoolingChanged: requestPaint()
    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const heat = Shapes.heat, low = range.low, high = range.high
        const targetY = height * (1 - (cooling.target - low) / (high - low))
        ctx.strokeStyle = ActivityLook.faded(heat[0], 0.7)
        ctx.lineWidth = 1
        ctx.setLineDash([3, 3])
        ctx.beginPath(); ctx.moveTo(0, targetY); ctx.lineTo(width, targetY); ctx.stroke()
        ctx.setLineDash([])
        const pts = Shapes.trace(cooling.recent, low, high, 0.94, width, height)
        if (pts.length < 2) return
        const gradient = ctx.createLinearGradient(0, 0, 0, height)
        gradient.addColorStop(0, heat[3]); gradient.addColorStop(0.5, heat[2]); gradient.addColorStop(1, heat[1])
        ctx.strokeStyle = gradient
        ctx.lineWidth = 2.4
        ctx.lineCap = "round"; ctx.lineJoin = "round"
        ctx.beginPath(); ctx.moveTo(pts[0].x, pts[0].y)
        for (let i = 1; i < pts.length; ++i) ctx.lineTo(pts[i].x, pts[i].y)
        ctx.stroke()
    }
}
