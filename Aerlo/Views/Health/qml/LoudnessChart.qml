import QtQuick
import QtCharts
import Aerlo.Kit

// Each check's loudness against the first, over time: the band of normal variation, a rule at the first check,
// and the checks as a line with points in the status colour. The presenter works out the range and the ticks.
Item {
    id: chart

    // {points: [{date, loudness}], noiseFloor, lower, upper, ticks: [{value, label}], tint}; empty draws nothing.
    property var values: ({})
    property real padding: 0

    // The chart view is made once it has its size: one laid out at no width keeps its axis labels cut short.
    Loader {
        x: chart.padding
        y: chart.padding
        width: chart.width - 2 * chart.padding
        height: chart.height - 2 * chart.padding
        active: width > 100 && height > 50
        sourceComponent: view
    }

    Component {
        id: view

        ChartView {
            id: plot

            readonly property var values: chart.values
            readonly property color tint: Theme.named(values.tint || "gray")
            readonly property bool hasPoints: values.points !== undefined && values.points.length > 0
            // The dates shown, a little beyond the first and last check; times too when the checks are days apart
            // at most.
            readonly property real span: hasPoints ? values.points[values.points.length - 1].date - values.points[0].date : 0
            readonly property real margin: Math.max(span * 0.06, 3600 * 1000)
            readonly property real from: hasPoints ? values.points[0].date - margin : 0
            readonly property real to: hasPoints ? values.points[values.points.length - 1].date + margin : 1

            function faded(color, opacity) { return Qt.rgba(color.r, color.g, color.b, opacity) }

            function redraw() {
                for (const series of [bandTop, bandBottom, rule, line, points])
                    series.clear()
                if (!hasPoints)
                    return
                bandTop.append(from, values.noiseFloor); bandTop.append(to, values.noiseFloor)
                bandBottom.append(from, -values.noiseFloor); bandBottom.append(to, -values.noiseFloor)
                rule.append(from, 0); rule.append(to, 0)
                for (const point of values.points) {
                    line.append(point.date, point.loudness)
                    points.append(point.date, point.loudness)
                }
                ruleLabel.place()
            }

            onValuesChanged: redraw()
            Component.onCompleted: redraw()
            onPlotAreaChanged: ruleLabel.place()

            antialiasing: true
            backgroundColor: "transparent"
            plotAreaColor: "transparent"
            margins { left: 36; right: 0; top: 0; bottom: 0 }
            legend.visible: false
            animationOptions: ChartView.NoAnimation

            DateTimeAxis {
                id: xAxis
                min: new Date(plot.from)
                max: new Date(plot.to)
                format: plot.span < 3 * 86400 * 1000 ? "MMM d, hh:mm" : "MMM d"
                tickCount: 5
                labelsColor: Theme.secondaryLabel
                labelsFont.family: Theme.fontFamily
                labelsFont.pixelSize: Theme.captionSize
                gridLineColor: Theme.separator
                lineVisible: false
            }
            // Grid lines on the whole-dB ticks; their labels are drawn beside the plot, since this Qt's value axis
            // cuts labels such as "+2 dB" short.
            ValueAxis {
                id: yAxis
                min: plot.values.lower ?? -3
                max: plot.values.upper ?? 3
                tickCount: Math.max(2, (plot.values.ticks || []).length)
                labelsVisible: false
                gridLineColor: Theme.separator
                lineVisible: false
            }

            AreaSeries {
                name: "band"
                axisX: xAxis
                axisY: yAxis
                color: plot.faded(Theme.green, 0.12)
                borderWidth: 0
                borderColor: "transparent"
                upperSeries: LineSeries { id: bandTop }
                lowerSeries: LineSeries { id: bandBottom }
            }
            LineSeries {
                id: rule
                name: "rule"
                axisX: xAxis
                axisY: yAxis
                color: plot.faded(Theme.secondaryLabel, Theme.secondaryLabel.a * 0.5)
                width: 1
            }
            LineSeries {
                id: line
                name: "line"
                axisX: xAxis
                axisY: yAxis
                color: plot.tint
                width: 2
            }
            ScatterSeries {
                id: points
                name: "points"
                axisX: xAxis
                axisY: yAxis
                color: plot.tint
                borderColor: plot.tint
                markerShape: ScatterSeries.MarkerShapeCircle
                markerSize: 7
            }

            Repeater {
                model: plot.values.ticks || []
                delegate: PanelText {
                    required property var modelData
                    x: plot.plotArea.x - width - 6
                    y: plot.plotArea.y + plot.plotArea.height * (plot.values.upper - modelData.value)
                       / (plot.values.upper - plot.values.lower) - height / 2
                    text: modelData.label
                    color: Theme.secondaryLabel
                    font.pixelSize: Theme.captionSize
                }
            }

            PanelText {
                id: ruleLabel
                objectName: "firstCheckLabel"
                text: qsTr("First check")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.captionSize
                function place() {
                    x = plot.plotArea.x + 4
                    y = plot.mapToPosition(Qt.point(xAxis.min.getTime(), 0), rule).y - height - 1
                }
            }
        }
    }
}
