import QtQuick
import Aerlo.Activities

// The cooling card's half-ring gauge, cool on the left and hot on the right: a tick at the target, a knob at the
// temperature and the temperature in its middle.
Item {
    id: gauge
    property var cooling
    property real line: 11

    readonly property var layout: Shapes.heatGauge(cooling.position, cooling.target, width, height, line)

    Accessible.role: Accessible.StaticText
    Accessible.name: cooling.temperature + " " + cooling.source

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const l = gauge.layout, heat = Shapes.heat
            ctx.lineWidth = gauge.line
            ctx.lineCap = "round"
            // The ring as short arcs, each in the heat colour of its place from the left end to the right.
            const pieces = 48
            for (let i = 0; i < pieces; ++i) {
                const t = (i + 0.5) / pieces * 3, k = Math.min(Math.floor(t), 2), f = t - k
                const a = heat[k], b = heat[k + 1]
                ctx.strokeStyle = Qt.rgba(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1)
                ctx.beginPath()
                ctx.arc(l.centre.x, l.centre.y, l.radius, Math.PI + Math.PI * i / pieces,
                        Math.PI + Math.PI * (i + 1) / pieces + (i + 1 < pieces ? 0.01 : 0))
                ctx.stroke()
            }
            ctx.strokeStyle = ActivityLook.primary
            ctx.lineWidth = 2.4
            ctx.beginPath(); ctx.moveTo(l.tickFrom.x, l.tickFrom.y); ctx.lineTo(l.tickTo.x, l.tickTo.y); ctx.stroke()
            ctx.shadowColor = Qt.rgba(0, 0, 0, 0.4)
            ctx.shadowBlur = 3
            ctx.fillStyle = "white"
            ctx.beginPath(); ctx.arc(l.knob.x, l.knob.y, (gauge.line + 5) / 2, 0, 2 * Math.PI); ctx.fill()
        }
        Connections { target: gauge; function onLayoutChanged() { canvas.requestPaint() } }
    }
    Column {
        width: gauge.layout.readoutWidth
        x: gauge.layout.readoutCentre.x - width / 2
        y: gauge.layout.readoutCentre.y - height / 2
        spacing: -3
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: gauge.cooling.temperature
            font.family: ActivityLook.fontFamily
            font.pixelSize: 30
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 18
            color: ActivityLook.primary
            textFormat: Text.PlainText
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: gauge.cooling.source
            font.family: ActivityLook.fontFamily
            font.pixelSize: 10
            font.weight: Font.Medium
            color: ActivityLook.secondary
            elide: Text.ElideRight
            textFormat: Text.PlainText
        }
    }
}
