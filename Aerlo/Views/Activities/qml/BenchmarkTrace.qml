import QtQuick
import Aerlo.Activities

// A running benchmark's temperature climbing across the chart towards the dashed target, a dot and the reading
// at its end (the card's form; `island` for the expanded island's larger one).
Item {
    id: chart
    property var benchmark
    property bool island: false

    readonly property var layout: Shapes.benchmarkChart(benchmark, width, height, island)

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1, %2").arg(benchmark.now).arg(benchmark.targetText)

    Canvas {
        id: canvas
        anchors.fill: parent
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const l = chart.layout
            ctx.strokeStyle = chart.island ? Qt.rgba(1, 1, 1, 0.4) : ActivityLook.faded(ActivityLook.primary, 0.35)
            ctx.lineWidth = chart.island ? 1.5 : 1
            ctx.setLineDash(chart.island ? [4, 4] : [3, 3])
            ctx.beginPath(); ctx.moveTo(0, l.targetY); ctx.lineTo(width, l.targetY); ctx.stroke()
            ctx.setLineDash([])
            const line = l.line
            if (line.length < 2) return
            const area = ctx.createLinearGradient(0, 0, 0, height)
            area.addColorStop(0, ActivityLook.faded(Shapes.benchmark, chart.island ? 0.6 : 0.5))
            area.addColorStop(1, ActivityLook.faded(Shapes.amber, chart.island ? 0.04 : 0.03))
            ctx.fillStyle = area
            ctx.beginPath(); ctx.moveTo(line[0].x, line[0].y)
            for (let i = 1; i < line.length; ++i) ctx.lineTo(line[i].x, line[i].y)
            ctx.lineTo(l.span * width, height); ctx.lineTo(0, height); ctx.closePath(); ctx.fill()
            const stroke = ctx.createLinearGradient(0, 0, width, 0)
            stroke.addColorStop(0, Shapes.amber); stroke.addColorStop(1, Shapes.benchmark)
            ctx.strokeStyle = stroke
            ctx.lineWidth = chart.island ? 4 : 2.2
            ctx.lineCap = "round"; ctx.lineJoin = "round"
            ctx.beginPath(); ctx.moveTo(line[0].x, line[0].y)
            for (let i = 1; i < line.length; ++i) ctx.lineTo(line[i].x, line[i].y)
            ctx.stroke()
        }
        Connections { target: chart; function onLayoutChanged() { canvas.requestPaint() } }
    }
    Text {
        visible: chart.layout.showsTargetLabel
        anchors.right: parent.right
        y: chart.layout.targetLabelY
        text: chart.benchmark.targetText || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: chart.island ? 16 : 9
        font.weight: chart.island ? Font.DemiBold : Font.Medium
        color: chart.island ? Qt.rgba(0.92, 0.92, 0.96, 0.6) : ActivityLook.secondary
        textFormat: Text.PlainText
    }
    Rectangle {
        readonly property real side: chart.island ? 26 : 16
        width: side; height: side; radius: side / 2
        x: chart.layout.dot.x - side / 2; y: chart.layout.dot.y - side / 2
        color: ActivityLook.faded(Shapes.benchmark, chart.island ? 0.35 : 0.3)
    }
    Rectangle {
        readonly property real side: chart.island ? 12 : 7
        width: side; height: side; radius: side / 2
        x: chart.layout.dot.x - side / 2; y: chart.layout.dot.y - side / 2
        color: "white"
        border.color: Shapes.benchmark
        border.width: chart.island ? 3 : 2
    }
    Text {
        x: chart.layout.reading.x - width / 2
        y: chart.layout.reading.y - height / 2
        text: chart.benchmark.now || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: chart.island ? 26 : 11
        font.bold: true
        color: chart.island ? "white" : ActivityLook.primary
        textFormat: Text.PlainText
    }
}
