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

    // Each picture is made only while it shows, so an update re-evaluates only what is on screen.
    component Slot: Loader {
        visible: active
        Layout.fillWidth: true
    }

    // Finished: whatever the content still carries, then the note.
    Slot {
        active: picture.shows === "summary" && !!picture.state.benchmark && !!picture.state.benchmark.bars
        sourceComponent: BenchmarkBars { values: picture.state.benchmark ? picture.state.benchmark.bars || [] : [] }
    }
    Slot {
        active: (picture.shows === "summary" || picture.shows === "noise") && !!picture.state.noise
        Layout.preferredHeight: 50
        sourceComponent: Equalizer { noise: picture.state.noise || ({ levels: [], passes: [] }); rows: 9 }
    }
    Slot {
        active: picture.shows === "summary" && picture.attributes.kind === "healthCheck"
        sourceComponent: HealthSteps { step: 5 } // every step done
    }
    // Running.
    Slot {
        active: picture.shows === "benchmark"
        Layout.preferredHeight: 44
        sourceComponent: BenchmarkTrace {
            benchmark: picture.state.benchmark || ({ trace: [], setups: "", symbols: [], target: 0 })
        }
    }
    Slot {
        active: picture.shows === "benchmark"
        sourceComponent: BenchmarkRuns {
            benchmark: picture.state.benchmark || ({ trace: [], setups: "", symbols: [], target: 0 })
        }
    }
    Slot {
        active: picture.shows === "noise"
        sourceComponent: Passes { noise: picture.state.noise || ({ passes: [] }); note: picture.state.note }
    }
    Slot {
        active: picture.shows === "health"
        Layout.preferredHeight: 28
        sourceComponent: PulseLine { progress: picture.state.progress || 0; line: 2.2 }
    }
    Slot {
        active: picture.shows === "health"
        sourceComponent: HealthSteps { step: picture.state.health ? picture.state.health.step : 0 }
    }
    Slot {
        active: picture.shows === "progress"
        sourceComponent: ProgressBar {
            value: picture.state.progress || 0
            palette.highlight: Shapes.kindTint(picture.attributes.kind)
        }
    }
    ActivityNote {
        visible: (picture.shows === "summary" || picture.shows === "note") && picture.state.note !== undefined
        text: picture.state.note || ""
        lines: 2
        Layout.fillWidth: true
    }
}
