import QtQuick

// The plan of runs along the island's bottom, the current one filling up.
Row {
    id: runs
    property var benchmark

    readonly property var layout: Shapes.benchmarkRuns(benchmark, true)
    readonly property int count: benchmark.setups.length

    spacing: 2 * layout.spacing
    Accessible.role: Accessible.StaticText
    Accessible.name: layout.position + ", " + benchmark.setupName + ", " + benchmark.step

    Repeater {
        model: runs.layout.groups.length
        RunStrip {
            readonly property var group: runs.layout.groups[index]
            runs: group.runs
            gap: runs.layout.spacing
            trackOpacity: 0.28
            height: runs.height
            // Every run the same width across the whole strip.
            readonly property real cell: (runs.width - runs.spacing * Math.max(runs.layout.groups.length - 1, 0)
                                          - runs.layout.spacing * Math.max(runs.count - runs.layout.groups.length, 0))
                                         / Math.max(runs.count, 1)
            width: cell * group.runs.length + gap * Math.max(group.runs.length - 1, 0)
        }
    }
}
