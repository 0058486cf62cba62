import QtQuick
import QtCharts
import Aerlo.Kit
import Aerlo.Noise

// Fan noise against fan speed. With a calibration: its curve and measured points, in dB above its quietest
// level (a whine draws as a triangle, a point near the room's own level faded). Without: the points of a run
// as they arrive, coloured by pass, the two sweeps joined, and a rule at the fans' speed now. A change of the
// live points eases the points and the axes to their new places in about half a second, without overshoot.
Item {
    id: chart

    property var calibration // a NoiseCalibration, or undefined for the live chart
    property var live: []    // live points: {id, rpm, level, kind}
    property var currentRPM  // undefined: no rule
    property var maxRPM

    readonly property bool isLive: calibration === undefined || calibration === null
    readonly property var calibrationData: isLive ? ({}) : NoiseLogic.calibrationChart(calibration)
    readonly property real floor: NoiseLogic.liveFloor(live)
    readonly property var kindColors: ({ up: Theme.pink, down: Theme.purple, extra: Theme.orange, check: Theme.teal })

    implicitHeight: 200

    // Plotted heights by live point id, and the axes' ends ("@x", "@y"), before and after the last change of
    // the live points; `morph` runs from the one to the other.
    property var fromPlot: ({})
    property var toPlot: ({})
    property real morph: 1
    NumberAnimation {
        id: morphing
        target: chart; property: "morph"; from: 0; to: 1
        duration: 500; easing.type: Easing.OutCubic
    }

    function faded(color, opacity) { return Qt.rgba(color.r, color.g, color.b, opacity) }

    function plotted(key) {
        const to = toPlot[key], from = fromPlot[key]
        return from === undefined ? to : from + (to - from) * morph
    }

    // New targets for the live chart, starting from wherever it stands now; a new point appears in its place.
    function retarget() {
        const now = {}
        for (const key in toPlot) now[key] = plotted(key)
        const next = { "@x": NoiseLogic.liveXMax(maxRPM, live), "@y": NoiseLogic.liveYMax(live) }
        const lowest = NoiseLogic.liveFloor(live)
        for (const p of live) next[p.id] = p.level - lowest
        fromPlot = now
        toPlot = next
        if (Appearance.reduceMotion || !visible || Object.keys(now).length === 0) {
            morphing.stop()
            morph = 1
        } else {
            morphing.restart()
        }
        redraw()
    }

    function redraw() {
        for (const series of [curveLine, plainPoints, fadedPoints, whinePoints, fadedWhinePoints, upPoints,
                              downPoints, extraPoints, checkPoints, upLine, downLine, nowRule])
            series.clear()
        if (!isLive) {
            const data = calibrationData
            let xMax = 1000, yMax = 1
            for (const p of data.line || []) { curveLine.append(p.x, p.y); xMax = Math.max(xMax, p.x); yMax = Math.max(yMax, p.y) }
            for (const p of data.points || []) {
                const series = p.whine ? (p.faded ? fadedWhinePoints : whinePoints) : (p.faded ? fadedPoints : plainPoints)
                series.append(p.x, p.y)
                xMax = Math.max(xMax, p.x); yMax = Math.max(yMax, p.y)
            }
            setScales(Math.ceil(xMax / 1000) * 1000, Math.ceil(yMax / 10) * 10)
            return
        }
        const bySeries = { up: upPoints, down: downPoints, extra: extraPoints, check: checkPoints }
        for (const p of live) bySeries[p.kind].append(p.rpm, plotted(p.id))
        for (const line of NoiseLogic.kindLines(live)) {
            const series = line.kind === upPoints.name ? upLine : downLine
            for (const p of line.points) series.append(p.rpm, plotted(p.id))
        }
        setScales(plotted("@x"), plotted("@y"))
        if (currentRPM !== undefined && currentRPM !== null) {
            nowRule.append(currentRPM, 0)
            nowRule.append(currentRPM, yAxis.max)
        }
    }

    // Both axes from 0, marked on whole thousands of RPM and tens of dB (fewer on a long axis).
    function setScales(xMax, yMax) {
        xAxis.min = 0; xAxis.max = xMax; yAxis.min = 0; yAxis.max = yMax
        xAxis.tickType = ValueAxis.TicksDynamic; yAxis.tickType = ValueAxis.TicksDynamic
        xAxis.tickAnchor = 0; yAxis.tickAnchor = 0
        xAxis.tickInterval = xMax > 8000 ? 2000 : 1000
        yAxis.tickInterval = yMax > 60 ? 20 : 10
    }

    onCalibrationDataChanged: redraw()
    onLiveChanged: retarget()
    onMorphChanged: redraw()
    onCurrentRPMChanged: redraw()
    onMaxRPMChanged: retarget()

    ChartView {
        id: view
        anchors.fill: parent
        anchors.bottomMargin: xTitle.height + 2 + (chart.isLive ? 16 : 0)
        anchors.rightMargin: yTitle.height + 2
        antialiasing: true
        backgroundColor: "transparent"
        plotAreaColor: "transparent"
        margins { left: 0; right: 0; top: 0; bottom: 0 }
        legend.visible: false
        animationOptions: ChartView.NoAnimation

        ValueAxis {
            id: xAxis
            titleVisible: false
            labelFormat: "%.0f"
            labelsColor: Theme.secondaryLabel
            gridLineColor: Theme.separator
            color: Theme.separator
            labelsFont.pixelSize: Theme.captionSize
        }
        ValueAxis {
            id: yAxis
            titleVisible: false
            labelFormat: "%2.0f"
            labelsColor: Theme.secondaryLabel
            gridLineColor: Theme.separator
            color: Theme.separator
            labelsFont.pixelSize: Theme.captionSize
        }

        LineSeries { id: curveLine; axisX: xAxis; axisYRight: yAxis; color: Theme.pink; width: 2 }
        ScatterSeries { id: plainPoints; axisX: xAxis; axisYRight: yAxis; color: Theme.pink; borderColor: color; markerSize: 7 }
        ScatterSeries { id: fadedPoints; axisX: xAxis; axisYRight: yAxis; color: chart.faded(Theme.pink, 0.35); borderColor: color; markerSize: 7 }
        ScatterSeries {
            id: whinePoints; axisX: xAxis; axisYRight: yAxis; color: Theme.pink; borderColor: color; markerSize: 10
            markerShape: ScatterSeries.MarkerShapeTriangle
        }
        ScatterSeries {
            id: fadedWhinePoints; axisX: xAxis; axisYRight: yAxis; color: chart.faded(Theme.pink, 0.35); borderColor: color
            markerSize: 10; markerShape: ScatterSeries.MarkerShapeTriangle
        }

        LineSeries { id: upLine; axisX: xAxis; axisYRight: yAxis; color: chart.faded(Theme.pink, 0.5); width: 2 }
        LineSeries { id: downLine; axisX: xAxis; axisYRight: yAxis; color: chart.faded(Theme.purple, 0.5); width: 2 }
        LineSeries { id: nowRule; axisX: xAxis; axisYRight: yAxis; color: Theme.secondaryLabel; width: 1; style: Qt.DashLine }
        ScatterSeries { id: upPoints; name: NoiseLogic.kindLabel("up"); axisX: xAxis; axisYRight: yAxis; color: Theme.pink; borderColor: color; markerSize: 8 }
        ScatterSeries { id: downPoints; name: NoiseLogic.kindLabel("down"); axisX: xAxis; axisYRight: yAxis; color: Theme.purple; borderColor: color; markerSize: 8 }
        ScatterSeries { id: extraPoints; name: NoiseLogic.kindLabel("extra"); axisX: xAxis; axisYRight: yAxis; color: Theme.orange; borderColor: color; markerSize: 8 }
        ScatterSeries { id: checkPoints; name: NoiseLogic.kindLabel("check"); axisX: xAxis; axisYRight: yAxis; color: Theme.teal; borderColor: color; markerSize: 8 }

        Component.onCompleted: chart.retarget()
    }

    // The axis titles are drawn here rather than by the chart, which cuts a title longer than its axis short
    // ("dB au-dessus du plus silenci…"): each wraps between words within its axis's length. Their sizes follow the
    // chart's, never the plot's, so no size feeds back on itself.
    PanelText {
        id: xTitle
        objectName: "xAxisTitle"
        width: Math.min(implicitWidth, chart.width)
        x: Math.max(0, Math.min(view.plotArea.x + view.plotArea.width / 2 - width / 2, chart.width - width))
        y: view.y + view.height + 2
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Fan speed (RPM)")
        font.pixelSize: Theme.captionSize
        color: Theme.secondaryLabel
    }
    // Beside the right-hand axis, read from top to bottom, centred on the plot.
    PanelText {
        id: yTitle
        objectName: "yAxisTitle"
        width: Math.min(implicitWidth, view.height)
        rotation: 90
        x: chart.width - height / 2 - width / 2
        readonly property real centreY: Math.max(view.y + width / 2, Math.min(view.y + view.plotArea.y + view.plotArea.height / 2,
                                                                               view.y + view.height - width / 2))
        y: centreY - height / 2
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: chart.isLive ? qsTr("dB above quietest so far") : qsTr("dB above quietest")
        font.pixelSize: Theme.captionSize
        color: Theme.secondaryLabel
    }

    // The rule's value label, at the top of the plot beside the rule.
    PanelText {
        objectName: "nowLabel"
        readonly property real ruleX: view.plotArea.x + (chart.currentRPM - xAxis.min) / Math.max(xAxis.max - xAxis.min, 1)
                                                        * view.plotArea.width
        visible: chart.isLive && chart.currentRPM !== undefined && chart.currentRPM !== null
        x: view.x + Math.min(ruleX + 3, view.plotArea.x + view.plotArea.width - width)
        y: view.y + view.plotArea.y
        text: qsTr("Now")
        font.pixelSize: Theme.captionSize
        color: Theme.secondaryLabel
    }

    // The legend of the four passes.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: chart.isLive
        spacing: 12
        Repeater {
            model: ["up", "down", "extra", "check"]
            Row {
                required property string modelData
                spacing: 4
                Rectangle {
                    width: 7; height: 7; radius: 3.5
                    anchors.verticalCenter: parent.verticalCenter
                    color: chart.kindColors[parent.modelData]
                }
                PanelText {
                    text: NoiseLogic.kindLabel(parent.modelData)
                    font.pixelSize: Theme.captionSize
                    color: Theme.secondaryLabel
                }
            }
        }
    }

    PanelText {
        objectName: "emptyText"
        anchors.centerIn: parent
        visible: chart.isLive && chart.live.length === 0
        text: qsTr("Points appear as each speed is measured")
        font.pixelSize: Theme.calloutSize
        color: Theme.secondaryLabel
    }
}
