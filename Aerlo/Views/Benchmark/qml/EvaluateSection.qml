import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The "Evaluate" section of the learning pages: one row that opens the Thermal Benchmark sheet, also while a
// benchmark runs (it then says so).
SettingsSection {
    id: section

    required property QtObject presenter

    title: qsTr("Evaluate")

    Item {
        height: row.height
        SettingsRow {
            id: row
            objectName: "benchmarkRow"
            width: parent.width
            symbol: "stopwatch.fill"
            tint: Theme.orange
            title: qsTr("Thermal Benchmark")
            subtitle: qsTr("Evaluate cooling performance on your Mac with controlled workloads.")
            Row {
                spacing: 6
                PanelText {
                    objectName: "running"
                    visible: section.presenter.running
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Running…")
                    color: Theme.secondaryLabel
                }
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.right"
                    color: Theme.tertiaryLabel
                }
            }
        }
        // The whole row answers a click, also while a benchmark runs.
        MouseArea {
            objectName: "openBenchmark"
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: row.title
            onClicked: sheetLoader.active = true
        }
        TabStop { anchors.fill: parent; radius: 6; onActivated: sheetLoader.active = true }
    }

    // Made afresh each time it opens, so the quick kind is chosen again.
    Loader {
        id: sheetLoader
        active: false
        sourceComponent: ThermalBenchmarkSheet {
            objectName: "benchmarkSheet"
            parent: Overlay.overlay
            presenter: section.presenter
            Component.onCompleted: open()
            onClosed: sheetLoader.active = false
        }
    }
}
