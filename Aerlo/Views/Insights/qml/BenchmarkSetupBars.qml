import QtQuick
import Aerlo.Kit

// One bar per benchmark setup of a verdict: the average degree-minutes over target of its matched runs, so the
// setups compare at a glance (lower is better). `bars`: {setup, name, share, value, highlighted}.
Column {
    id: bars

    property var bars: []

    spacing: 10
    Repeater {
        model: bars.bars
        delegate: InsightBar {
            required property var modelData
            objectName: "setup-" + modelData.setup
            width: bars.width
            name: modelData.name
            share: modelData.share
            tint: Theme.orange
            highlighted: modelData.highlighted
            value: modelData.value
        }
    }
}
