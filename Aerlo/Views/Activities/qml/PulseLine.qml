import QtQuick
import Aerlo.Activities

// The health check's heartbeat drawn up to its progress, a glowing dot at the tip.
Item {
    id: pulse
    property real progress: 0
    property real line: 2.2
    property bool overDark: ActivityLook.dark

    readonly property var layout: Shapes.pulse(progress, width, height)

    Accessible.ignored: true
    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const l = pulse.layout
            ctx.strokeStyle = pulse.overDark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
            ctx.lineWidth = 1
            ctx.beginPath(); ctx.moveTo(0, l.baseline); ctx.lineTo(width, l.baseline); ctx.stroke()
            ctx.save()
            ctx.beginPath(); ctx.rect(0, -4, l.shown, height + 8); ctx.clip()
            const shown = l.shown / Math.max(width, 1)
            const gradient = ctx.createLinearGradient(0, 0, width, 0)
            gradient.addColorStop(0, ActivityLook.faded(Shapes.health, 0.15))
            gradient.addColorStop(Math.max(0.001, Math.min(1, shown)), Shapes.health)
            gradient.addColorStop(1, Shapes.health)
            ctx.strokeStyle = gradient
            ctx.lineWidth = pulse.line
            ctx.lineCap = "round"; ctx.lineJoin = "round"
            const pts = l.line
            ctx.beginPath(); ctx.moveTo(pts[0].x, pts[0].y)
            for (let i = 1; i < pts.length; ++i) ctx.lineTo(pts[i].x, pts[i].y)
            ctx.stroke()
            ctx.restore()
            ctx.shadowColor = Shapes.health
            ctx.shadowBlur = 5
            ctx.fillStyle = Shapes.health
            ctx.beginPath(); ctx.arc(l.tip.x, l.tip.y, 1.6 * pulse.line, 0, 2 * Math.PI); ctx.fill()
        }
        Connections { target: pulse; function onLayoutChanged() { canvas.requestPaint() } }
    }
}
