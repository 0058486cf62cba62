import QtQuick
import QtTest
import Aerlo.Kit
import Aerlo.Noise

// The level meter and the noise chart, live and for a calibration, in light and dark; pictures go to
// <build>/screenshots/noise.
Item {
    id: root
    width: 520
    height: 320

    readonly property var live: [
        { id: "1", rpm: 1200, level: -58.2, kind: "up" }, { id: "2", rpm: 2400, level: -51.0, kind: "up" },
        { id: "3", rpm: 3600, level: -43.9, kind: "up" }, { id: "4", rpm: 4800, level: -36.6, kind: "up" },
        { id: "5", rpm: 4200, level: -40.1, kind: "down" }, { id: "6", rpm: 3000, level: -47.5, kind: "down" },
        { id: "7", rpm: 3300, level: -45.2, kind: "extra" }, { id: "8", rpm: 2700, level: -49.6, kind: "check" }
    ]

    Component {
        id: meterComponent
        Rectangle {
            width: 360; height: 40
            color: Theme.windowBackground
            property alias meter: meter
            LevelMeter { id: meter; x: 14; width: 332; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Component {
        id: chartComponent
        Rectangle {
            width: 472; height: 228
            color: Theme.windowBackground
            property alias chart: chart
            NoiseChart { id: chart; x: 14; y: 14; width: 444; height: 200 }
        }
    }

    TestCase {
        name: "NoiseViews"
        when: windowShown

        function cleanup() {
            Theme.dark = Qt.binding(() => Appearance.colorScheme === 0 ? Theme.palette.window.hslLightness < 0.5
                                                                      : Appearance.colorScheme === 1)
        }

        function save(item, name) {
            wait(300)
            waitForRendering(item)
            const image = grabImage(item)
            image.save(screenshotFolder + "/" + name + ".png")
        }

        function test_meter_data() {
            return [
                { tag: "no reading", level: undefined, clipping: false, text: "—", fill: 0 },
                { tag: "quiet", level: -95, clipping: false, text: "-95 dBA", fill: 0 },
                { tag: "halves", level: -42.5, clipping: false, text: "-43 dBA", fill: 47.5 / 70 },
                { tag: "loud", level: -10, clipping: false, text: "-10 dBA", fill: 1 },
                { tag: "clipping", level: -22, clipping: true, text: "Too loud", fill: 68 / 70 },
            ]
        }
        function test_meter(data) {
            const holder = createTemporaryObject(meterComponent, root)
            holder.meter.level = data.level
            holder.meter.isClipping = data.clipping
            compare(findChild(holder.meter, "meterText").text, data.text)
            fuzzyCompare(holder.meter.fill, data.fill, 1e-9)
            compare(String(findChild(holder.meter, "meterText").color), String(data.clipping ? Theme.red : Theme.secondaryLabel))
        }

        function test_emptyLiveChart() {
            const holder = createTemporaryObject(chartComponent, root)
            verify(findChild(holder.chart, "emptyText").visible)
            holder.chart.live = live
            verify(!findChild(holder.chart, "emptyText").visible)
            holder.chart.calibration = sampleCalibration
            verify(!findChild(holder.chart, "emptyText").visible)
        }

        // The rule at the fans' speed carries its label; a new lowest point eases every point down to its new
        // height instead of jumping there.
        function test_liveChartRuleAndEasing() {
            const holder = createTemporaryObject(chartComponent, root)
            const label = findChild(holder.chart, "nowLabel")
            holder.chart.live = live.slice(1, 4)
            verify(!label.visible)
            holder.chart.currentRPM = 3300
            verify(label.visible)
            compare(label.text, "Now")
            tryVerify(() => holder.chart.morph === 1)

            holder.chart.live = live
            verify(holder.chart.morph < 1)
            const settled = holder.chart.toPlot["2"]
            fuzzyCompare(settled, -51.0 + 58.2, 1e-9)
            verify(holder.chart.plotted("2") < settled)
            tryVerify(() => holder.chart.morph === 1, 2000)
            fuzzyCompare(holder.chart.plotted("2"), settled, 1e-9)
        }

        function test_screenshots_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        function test_screenshots(data) {
            Theme.dark = data.dark
            const meter = createTemporaryObject(meterComponent, root)
            meter.meter.level = -41.6
            save(meter, "meter-" + data.tag)
            const empty = createTemporaryObject(chartComponent, root)
            empty.chart.maxRPM = 5200
            save(empty, "chart-live-empty-" + data.tag)
            const running = createTemporaryObject(chartComponent, root)
            running.chart.maxRPM = 5200
            running.chart.currentRPM = 3300
            running.chart.live = live
            save(running, "chart-live-" + data.tag)
            const calibration = createTemporaryObject(chartComponent, root)
            calibration.chart.calibration = measuredCalibration
            save(calibration, "chart-calibration-" + data.tag)
        }
    }
}
