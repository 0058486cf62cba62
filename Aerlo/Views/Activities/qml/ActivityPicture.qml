import QtQuick
import Aerlo.Activities
import QtQuick.Layouts
import QtQuick.Controls

// The lower half of the card: chosen by the phase and by which picture the content carries.
ColumnLayout {
    id: picture
    property var attributes
    property var state

    readonly property bool running: state.phase === "running"
    readonly property string shows: {
        if (state.phase === "finished") return "summary"
        if (state.phase === "failed") return "note"
        if (state.benchmark) return "benchmark"
        if (state.noise) return "noise"
        if (state.health) return "health"
        if (state.progress !== undefined) return "progress"
        return ""
    }

    spacing: shows === "summary" ? 7 : shows === "noise" ? 8 : shows === "health" ? 10 : 6

    // Finished: whatever the content still carries, then the note.
    BenchmarkBars {
        visible: picture.shows === "summary" && !!picture.state.benchmark && !!picture.state.benchmark.bars
        values: visible ? picture.state.benchmark.bars : []
        Layout.fillWidth: true
    }
    Equalizer {
        visible: (picture.shows === "summary" || picture.shows === "noise") && !!picture.state.noise
        noise: picture.state.noise || ({ levels: [], passes: [] })
        rows: 9
        Layout.fillWidth: true
        Layout.preferredHeight: 50
    }
    HealthSteps {
        visible: picture.shows === "summary" && picture.attributes.kind === "healthCheck"
        step: 5 // every step done
        Layout.fillWidth: true
    }
    // Running.
    BenchmarkTrace {
        visible: picture.shows === "benchmark"
        benchmark: picture.state.benchmark || ({ trace: [], setups: "", symbols: [], target: 0 })
        Layout.fillWidth: true
        Layout.preferredHeight: 44
    }
    BenchmarkRuns {
        visible: picture.shows === "benchmark"
        benchmark: picture.state.benchmark || ({ trace: [], setups: "", symbols: [], target: 0 })
        Layout.fillWidth: true
    }
    Passes {
        visible: picture.shows === "noise"
        noise: picture.state.noise || ({ passes: [] })
        note: picture.state.note
        Layout.fillWidth: true
    }
    PulseLine {
        visible: picture.shows === "health"
        progress: picture.state.progress || 0
        line: 2.2
        Layout.fillWidth: true
        Layout.preferredHeight: 28
    }
    HealthSteps {
        visible: picture.shows === "health"
        step: picture.state.health ? picture.state.health.step : 0
        Layout.fillWidth: true
    }
    ProgressBar {
        visible: picture.shows === "progress"
        value: picture.state.progress || 0
        palette.highlight: Shapes.kindTint(picture.attributes.kind)
        Layout.fillWidth: true
    }
    ActivityNote {
        visible: (picture.shows === "summary" || picture.shows === "note") && picture.state.note !== undefined
        text: picture.state.note || ""
        lines: 2
        Layout.fillWidth: true
    }
}
