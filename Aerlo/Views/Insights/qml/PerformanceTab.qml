import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// Whether learning makes Temperature mode hold its target better, keeping apart comparable measurements,
// everyday observations and estimates; the last section opens the Thermal Benchmark.
SettingsPage {
    id: tab

    required property QtObject insights
    readonly property var performance: insights.performance
    signal openBenchmark()

    component Header: RowLayout {
        property string symbol
        property color tint
        property string title
        property string detail
        spacing: 12
        IconTile { Layout.alignment: Qt.AlignTop; symbol: parent.symbol; tint: parent.tint; size: 28 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            PanelText { text: title; font.pixelSize: Theme.headlineSize; font.weight: Font.DemiBold }
            PanelText {
                Layout.fillWidth: true
                text: detail
                wrapMode: Text.Wrap
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
            }
        }
    }

    SettingsSection {
        objectName: "comparable"
        width: parent.width
        title: qsTr("Comparable Measurements")
        footer: qsTr("Measured under matched conditions, so differences can be credited to Reduvovuviv Uzez+.")
        Column {
            padding: 14
            spacing: 12
            Header {
                width: parent.width - 28
                symbol: "cpu"; tint: Theme.indigo
                title: qsTr("Advanced Optimisation")
                detail: qsTr("With its corrections available and without, in randomly alternated 30-minute periods at the same settings.")
            }
            MetricTable {
                objectName: "plusTable"
                visible: tab.performance.plusRows !== undefined
                width: parent.width - 28
                columns: tab.performance.plusColumns ?? []
                rows: tab.performance.plusRows ?? []
            }
            PanelText {
                visible: tab.performance.exposure !== undefined
                width: parent.width - 28
                wrapMode: Text.Wrap
                text: tab.performance.exposure ?? ""
                color: Theme.secondaryLabel
                font.pixelSize: Theme.captionSize
            }
            NotComparable {
                objectName: "plusNotComparable"
                visible: tab.performance.plusNotComparable !== undefined
                width: parent.width - 28
                detail: tab.performance.plusNotComparable ?? ""
            }
        }
        SettingsDivider { visible: tab.performance.setupBars !== undefined }
        Column {
            visible: tab.performance.setupBars !== undefined
            padding: 14
            spacing: 12
            Header {
                width: parent.width - 28
                symbol: "stopwatch.fill"; tint: Theme.orange
                title: qsTr("Each Feature on Its Own")
                detail: qsTr("From your last Comprehensive benchmark: degree-minutes over target, lower is better.")
            }
            BenchmarkSetupBars { width: parent.width - 28; bars: tab.performance.setupBars ?? [] }
        }
    }

    SettingsSection {
        objectName: "everyday"
        width: parent.width
        title: qsTr("Everyday Observations")
        footer: qsTr("History from your own use, not a controlled test. Targets, temperature sources and workloads may have differed, so these don't show that one is better.")
        Column {
            padding: 14
            spacing: 12
            Header {
                width: parent.width - 28
                symbol: "brain"; tint: Theme.purple
                title: qsTr("Adaptive Cooling")
                detail: qsTr("Temperature mode while Adaptive Cooling was in use, and while it wasn't.")
            }
            MetricTable {
                visible: tab.performance.everydayRows !== undefined
                width: parent.width - 28
                columns: tab.performance.everydayColumns ?? []
                rows: tab.performance.everydayRows ?? []
            }
            NotComparable {
                visible: tab.performance.everydayRows === undefined
                width: parent.width - 28
                detail: qsTr("Appears after an hour of Temperature mode with Adaptive Cooling in use and an hour without.")
            }
        }
    }

    SettingsSection {
        objectName: "estimates"
        visible: tab.performance.estimate !== undefined
        width: parent.width
        title: qsTr("Estimates")
        footer: qsTr("Worked out from the models, not measured.")
        Column {
            padding: 14
            spacing: 12
            Header {
                width: parent.width - 28
                symbol: "arrow.triangle.2.circlepath"; tint: Theme.indigo
                title: qsTr("Predicted Benefit")
                detail: tab.performance.estimateDetail ?? ""
            }
            PanelText {
                width: parent.width - 28
                wrapMode: Text.Wrap
                text: tab.performance.estimate ?? ""
                font.pixelSize: Theme.calloutSize
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Evaluate")
        NavigationRow {
            objectName: "performanceBenchmark"
            symbol: "stopwatch.fill"
            tint: Theme.orange
            title: qsTr("Thermal Benchmark")
            subtitle: qsTr("Evaluate cooling performance on your Mac with controlled workloads.")
            value: tab.performance.running ? qsTr("Running…") : ""
            onActivated: tab.openBenchmark()
        }
    }
}
