import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// The expanded island's bottom region: the running picture of the content's kind, or the summary once over.
Item {
    id: body
    property var attributes
    property var state

    readonly property bool running: state.phase === "running"
    readonly property string shows: !running ? "summary" : state.benchmark ? "benchmark" : state.noise ? "noise"
                                    : state.health ? "health" : state.cooling ? "cooling" : ""

    implicitWidth: 356
    implicitHeight: running ? 164 : summary.implicitHeight + 14

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 14
        visible: body.shows === "benchmark"
        spacing: 10
        BenchmarkTrace { island: true; benchmark: body.state.benchmark || ({ trace: [], setups: "", symbols: [], target: 0 })
                         Layout.fillWidth: true; Layout.fillHeight: true }
        IslandRuns { benchmark: body.state.benchmark || ({ setups: "", symbols: [] })
                     Layout.fillWidth: true; Layout.preferredHeight: 11 }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 14
        visible: body.shows === "noise"
        spacing: 12
        Equalizer { noise: body.state.noise || ({ levels: [] }); rows: 6; overDark: true; Layout.fillWidth: true; Layout.fillHeight: true }
        IslandProgress { progress: body.state.progress || 0; tint: Shapes.calibration; note: body.state.note
                         Layout.fillWidth: true }
    }
    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 14
        visible: body.shows === "health"
        spacing: 10
        IslandFans { health: body.state.health || ({ fans: [] }); Layout.fillWidth: true; Layout.preferredHeight: 76 }
        PulseLine { progress: body.state.progress || 0; line: 4; overDark: true; Layout.fillWidth: true; Layout.fillHeight: true }
    }
    IslandCooling {
        anchors.fill: parent
        anchors.topMargin: 14
        visible: body.shows === "cooling"
        reading: body.state.cooling || ({ temperature: "", source: "", target: 0, position: 0, targetText: "" })
        bar: 20
    }
    ColumnLayout {
        id: summary
        visible: body.shows === "summary"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.topMargin: 14
        spacing: 10
        Text {
            text: body.state.headline
            font.family: ActivityLook.fontFamily; font.pixelSize: 22; font.weight: Font.DemiBold
            color: "white"; elide: Text.ElideRight; Layout.fillWidth: true; textFormat: Text.PlainText
        }
        BenchmarkBars {
            island: true
            visible: !!body.state.benchmark && !!body.state.benchmark.bars
            values: visible ? body.state.benchmark.bars : []
            Layout.fillWidth: true
        }
        Equalizer {
            visible: !!body.state.noise
            noise: body.state.noise || ({ levels: [] })
            rows: 6
            overDark: true
            Layout.fillWidth: true
            Layout.preferredHeight: 70
        }
        ActivityNote {
            visible: body.state.note !== undefined
            text: body.state.note || ""
            font.pixelSize: 16
            color: Qt.rgba(0.92, 0.92, 0.96, 0.6)
            lines: 2
            Layout.fillWidth: true
        }
    }
}
