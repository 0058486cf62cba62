import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit
import Aerlo.Insights

// The Thermal Benchmark sheet: pick a kind and start, watch the running benchmark and stop it, read the last
// result. Nothing but its buttons closes it while a benchmark runs; "Done" leaves the benchmark running.
PanelSheet {
    id: sheet

    required property QtObject presenter
    property string kind: "quick"
    readonly property bool running: presenter.running

    symbol: "stopwatch.fill"
    tint: Theme.orange
    title: qsTr("Thermal Benchmark")
    subtitle: qsTr("Evaluate cooling performance on your Mac with controlled workloads.")
    sheetWidth: 500
    maximumHeight: 620
    sheetHeight: Math.min(maximumHeight, presenter.sheetHeight)
    closePolicy: running ? Popup.NoAutoClose : Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: kind = "quick"

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: sheet.visible
        onActivated: sheet.running ? sheet.close() : (sheet.presenter.canStart && sheet.presenter.start(sheet.kind))
    }

    SettingsSection {
        objectName: "inProgress"
        visible: sheet.running
        Layout.fillWidth: true
        title: qsTr("In Progress")
        footer: qsTr("Leave your Mac alone and plugged in. Stopping returns the fans to Temperature mode as you set it.")
        Column {
            padding: 14
            spacing: 10
            // Moves once per completed step: empty until the first is done.
            CapsuleProgress {
                objectName: "progress"
                width: parent.width - 28
                from: 0
                to: 1
                value: sheet.presenter.progress
                Behavior on value { SpringAnimation { spring: 4; damping: 1 } }
            }
            PanelText {
                objectName: "statusLine"
                text: sheet.presenter.statusLine
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
            }
        }
    }

    RowLayout {
        objectName: "interrupted"
        visible: !sheet.running && sheet.presenter.interruption.length > 0
        Layout.fillWidth: true
        spacing: 8
        Icon {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle.fill"
            color: Theme.orange
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            PanelText {
                text: qsTr("Benchmark interrupted")
                font.pixelSize: Theme.calloutSize
                font.weight: Font.DemiBold
            }
            PanelText {
                objectName: "interruption"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: sheet.presenter.interruption
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
            }
        }
    }

    SettingsSection {
        visible: !sheet.running
        Layout.fillWidth: true
        title: qsTr("Benchmark")
        Repeater {
            model: [
                { kind: "quick", symbol: "hare.fill", title: qsTr("Quick Benchmark") },
                { kind: "comprehensive", symbol: "tortoise.fill", title: qsTr("Comprehensive Benchmark") }
            ]
            delegate: Item {
                id: choice
                required property var modelData
                required property int index
                height: kindRow.y + kindRow.height
                SettingsDivider { id: divider; visible: choice.index > 0; width: parent.width }
                SettingsRow {
                    id: kindRow
                    objectName: "kind-" + choice.modelData.kind
                    y: divider.visible ? divider.height : 0
                    width: parent.width
                    symbol: choice.modelData.symbol
                    tint: Theme.orange
                    title: choice.modelData.title
                    subtitle: sheet.presenter.kindSubtitle(choice.modelData.kind)
                    Icon {
                        name: "checkmark"
                        color: Theme.accent
                        opacity: sheet.kind === choice.modelData.kind ? 1 : 0
                    }
                }
                // The whole row answers a click.
                MouseArea {
                    objectName: "pick-" + choice.modelData.kind
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: choice.modelData.title
                    Accessible.selected: sheet.kind === choice.modelData.kind
                    onClicked: sheet.kind = choice.modelData.kind
                }
                TabStop {
                    anchors.fill: parent
                    radius: 6
                    onActivated: sheet.kind = choice.modelData.kind
                }
            }
        }
    }

    SettingsSection {
        objectName: "beforeYouStart"
        visible: !sheet.running
        Layout.fillWidth: true
        title: qsTr("Before You Start")
        footer: sheet.presenter.canStart ? "" : qsTr("Needs Temperature mode holding a target, and power connected.")
        SettingsRow {
            symbol: "flame.fill"
            tint: Theme.orange
            title: qsTr("Your Mac will get warm")
            subtitle: qsTr("The fans will be clearly audible. Keep it plugged in and leave it alone; you can stop at any time, and it stops by itself if anything changes.")
        }
    }

    SettingsSection {
        objectName: "lastResult"
        visible: sheet.presenter.hasResult
        Layout.fillWidth: true
        title: qsTr("Last Result")
        footer: sheet.presenter.resultFooter
        Repeater {
            model: sheet.presenter.criteria
            delegate: Item {
                id: criterion
                required property var modelData
                required property int index
                height: criterionRow.y + criterionRow.height
                SettingsDivider { id: criterionDivider; visible: criterion.index > 0; width: parent.width }
                SettingsRow {
                    id: criterionRow
                    objectName: "criterion" + criterion.index
                    y: criterionDivider.visible ? criterionDivider.height : 0
                    width: parent.width
                    symbol: criterion.modelData.passes ? "checkmark" : "xmark"
                    tint: criterion.modelData.passes ? Theme.green : Theme.gray
                    title: criterion.modelData.title
                    Accessible.role: Accessible.StaticText
                    Accessible.name: criterion.modelData.title + ", "
                                     + (criterion.modelData.passes ? qsTr("Yes") : qsTr("No"))
                    PanelText {
                        text: criterion.modelData.passes ? qsTr("Yes") : qsTr("No")
                        color: Theme.secondaryLabel
                    }
                }
            }
        }
    }

    InsightCard {
        objectName: "byConfiguration"
        visible: sheet.presenter.hasResult && sheet.presenter.setupBars.length > 0
        Layout.fillWidth: true
        symbol: "stopwatch.fill"
        tint: Theme.orange
        title: qsTr("By Configuration")
        detail: qsTr("Average degree-minutes over target across the workloads; lower is better.")
        BenchmarkSetupBars { bars: sheet.presenter.setupBars }
    }

    footer: [
        GlassButton {
            objectName: "leftButton"
            controlSize: "large"
            text: sheet.running ? qsTr("Stop") : qsTr("Close")
            tint: sheet.running ? Theme.red : Theme.label
            onClicked: sheet.running ? sheet.presenter.stop() : sheet.close()
        },
        Item { Layout.fillWidth: true },
        GlassButton {
            objectName: "rightButton"
            controlSize: "large"
            isProminent: !sheet.running
            text: sheet.running ? qsTr("Done") : qsTr("Start")
            enabled: sheet.running || sheet.presenter.canStart
            onClicked: sheet.running ? sheet.close() : sheet.presenter.start(sheet.kind)
        }
    ]
}
