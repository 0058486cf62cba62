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

        function save(image, name) {
            image.save(screenshotFolder + "/" + name + ".png")
        }

        // How far two colours are apart, the largest of their channels' differences.
        function distance(a, b) {
            return Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b))
        }

        // The pixels of `image` in about the colour `colour`.
        function tinted(image, colour) {
            let count = 0
            for (let y = 0; y < image.height; ++y)
                for (let x = 0; x < image.width; ++x)
                    if (distance(image.pixel(x, y), colour) < 0.12)
                        ++count
            return count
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
            tryVerify(() => holder.chart.morph === 1, eventWaitMs)

            holder.chart.live = live
            verify(holder.chart.morph < 1)
            const settled = holder.chart.toPlot["2"]
            fuzzyCompare(settled, -51.0 + 58.2, 1e-9)
            verify(holder.chart.plotted("2") < settled)
            tryVerify(() => holder.chart.morph === 1, eventWaitMs)
            fuzzyCompare(holder.chart.plotted("2"), settled, 1e-9)
        }

        function test_screenshots_data() {
            return [ { tag: "light", dark: false }, { tag: "dark", dark: true } ]
        }
        // The pictures show what they stand for: the meter's bar reaches across its share of the track, the
        // charts draw their points and curve in the theme's colours, all on the theme's background; they go to the screenshot folder too.
        function test_screenshots(data) {
            Theme.dark = data.dark
            const background = Theme.windowBackground
            const meter = createTemporaryObject(meterComponent, root)
            meter.meter.level = -41.6
            const track = findChild(meter.meter, "levelTrack")
            const bar = findChild(meter.meter, "levelBar")
            const share = (90 - 41.6) / 70
            tryVerify(() => Math.abs(bar.width - track.width * share) < 0.5, eventWaitMs, "the bar settles at its share")
            waitForRendering(meter)
            const meterImage = grabImage(meter)
            save(meterImage, "meter-" + data.tag)
            verify(distance(meterImage.pixel(2, 2), background) < 0.02, "the theme's background")
            const left = track.mapToItem(meter, 0, track.height / 2)
            const y = Math.round(left.y)
            const bare = meterImage.pixel(Math.round(left.x + track.width) - 3, y) // the track's empty end
            let end = -1
            for (let x = Math.round(left.x); x < left.x + track.width; ++x)
                if (distance(meterImage.pixel(x, y), bare) > 0.15)
                    end = x
            verify(Math.abs(end + 1 - left.x - track.width * share) <= 3,
                   "the bar ends at " + (end + 1 - left.x) + " of " + track.width)

            const empty = createTemporaryObject(chartComponent, root)
            empty.chart.maxRPM = 5200
            waitForRendering(empty)
            const emptyImage = grabImage(empty)
            save(emptyImage, "chart-live-empty-" + data.tag)
            verify(distance(emptyImage.pixel(2, 2), background) < 0.02, "the theme's background")

            const running = createTemporaryObject(chartComponent, root)
            running.chart.maxRPM = 5200
            running.chart.currentRPM = 3300
            running.chart.live = live
            tryVerify(() => running.chart.morph === 1, eventWaitMs)
            waitForRendering(running)
            const runningImage = grabImage(running)
            save(runningImage, "chart-live-" + data.tag)
            // The empty chart shows the colour only in its legend.
            verify(tinted(runningImage, Theme.pink) > tinted(emptyImage, Theme.pink) + 100,
                   "the points going up are drawn in their colour")

            const calibration = createTemporaryObject(chartComponent, root)
            calibration.chart.calibration = measuredCalibration
            waitForRendering(calibration)
            const calibrationImage = grabImage(calibration)
            save(calibrationImage, "chart-calibration-" + data.tag)
            verify(tinted(calibrationImage, Theme.pink) > tinted(emptyImage, Theme.pink) + 300,
                   "the calibration's curve is drawn")
        }
    }
}
