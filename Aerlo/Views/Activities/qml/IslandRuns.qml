import QtQuick
import Aerlo.Activities

// The plan of runs along the island's bottom, the current one filling up.
Row {
    id: plan
    property var benchmark

    readonly property var layout: Shapes.benchmarkRuns(benchmark, true)
    readonly property int count: benchmark.setups.length

    spacing: 2 * layout.spacing
    Accessible.role: Accessible.StaticText
    Accessible.name: layout.position + ", " + benchmark.setupName + ", " + benchmark.step

    Repeater {
        model: plan.layout.groups.length
        RunStrip {
            readonly property var group: plan.layout.groups[index]
            runs: group.runs
            gap: plan.layout.spacing
            trackOpacity: 0.28
            height: plan.height
            // Every run the same width across the whole strip.
            readonly property real cell: (plan.width - plan.spacing * Math.max(plan.layout.groups.length - 1, 0)
                                          - plan.layout.spacing * Math.max(plan.count - plan.layout.groups.length, 0))
                                         / Math.max(plan.count, 1)
            width: cell * group.runs.length + gap * Math.max(group.runs.length - 1, 0)
        }
    }
}
