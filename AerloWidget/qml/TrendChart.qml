import QtQuick
import Aerlo.Widget

// The last minutes' temperatures as a washed curve without axes, and the held target as a dashed line.
Item {
    id: chart

    property var trend: ({})

    Accessible.role: Accessible.Chart
    Accessible.name: trend.accessibleName || ""

    WidgetText {
        visible: !chart.trend.shows
        anchors.centerIn: parent
        text: qsTr("Collecting trend…")
        font.pixelSize: 10
        color: WidgetTheme.secondaryLabel
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        visible: chart.trend.shows === true
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const t = chart.trend
            if (!t.shows) return
            const y = value => height * (1 - (value - t.low) / (t.high - t.low))
            const points = t.points
            ctx.beginPath()
            ctx.moveTo(0, height)
            for (const p of points) ctx.lineTo(p.x * width, y(p.y))
            ctx.lineTo(width, height)
            ctx.closePath()
            const wash = ctx.createLinearGradient(0, 0, 0, height)
            wash.addColorStop(0, Qt.rgba(WidgetTheme.accent.r, WidgetTheme.accent.g, WidgetTheme.accent.b, 0.25))
            wash.addColorStop(1, Qt.rgba(WidgetTheme.accent.r, WidgetTheme.accent.g, WidgetTheme.accent.b, 0.01))
            ctx.fillStyle = wash
            ctx.fill()

            ctx.beginPath()
            points.forEach((p, i) => i === 0 ? ctx.moveTo(p.x * width, y(p.y)) : ctx.lineTo(p.x * width, y(p.y)))
            ctx.strokeStyle = WidgetTheme.accent
            ctx.lineWidth = 2
            ctx.lineJoin = "miter"
            ctx.stroke()

            if (t.showsTarget) {
                ctx.beginPath()
                ctx.setLineDash([3, 3])
                ctx.moveTo(0, y(t.target))
                ctx.lineTo(width, y(t.target))
                ctx.strokeStyle = Qt.rgba(WidgetTheme.accent.r, WidgetTheme.accent.g, WidgetTheme.accent.b, 0.6)
                ctx.lineWidth = 1
                ctx.stroke()
            }
        }
        // The presenter hands over a new trend only when it changed.
        Connections {
            target: chart
            function onTrendChanged() { canvas.requestPaint() }
        }
        Connections {
            target: WidgetTheme
            function onDarkChanged() { canvas.requestPaint() }
        }
    }
}
