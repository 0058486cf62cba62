import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// The schedule while the benchmark runs: a column per workload, a small bar per run in its setup's colour.
RowLayout {
    id: schedule
    property var benchmark

    readonly property var layout: Shapes.benchmarkRuns(benchmark, false)

    spacing: 8
    Accessible.role: Accessible.StaticText
    Accessible.name: layout.position + ", " + benchmark.step

    Repeater {
        model: schedule.layout.groups.length
        ColumnLayout {
            readonly property var group: schedule.layout.groups[index]
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            spacing: 4
            RunStrip { Layout.fillWidth: true; Layout.preferredHeight: 8; runs: group.runs; gap: schedule.layout.spacing }
            Row {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredHeight: 12
                spacing: 3
                Symbol {
                    name: schedule.benchmark.symbols[index]
                    size: 9.5
                    color: group.current ? ActivityLook.primary : ActivityLook.secondary
                }
                Text {
                    visible: group.current
                    text: schedule.benchmark.step
                    font.family: ActivityLook.fontFamily
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: ActivityLook.primary
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
