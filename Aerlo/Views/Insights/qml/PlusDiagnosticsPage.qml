import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit

// Advanced Diagnostics: what corrections still need, "Check Now", the thermal model of each source and, on
// request, the technical details. The open rows and the details are this visit's view state only.
SettingsPage {
    id: page

    required property QtObject presenter
    property var expanded: []
    property bool showingDetails: false

    // The Thermal Benchmark row; the host presents the sheet.
    signal openBenchmark()

    function toggle(source) {
        const open = page.expanded.slice()
        const at = open.indexOf(source)
        if (at >= 0) open.splice(at, 1)
        else open.push(source)
        page.expanded = open
    }

    SettingsSection {
        objectName: "trainingSection"
        width: parent.width
        title: qsTr("Training")
        SettingsRow {
            symbol: "arrow.clockwise"
            tint: Theme.gray
            title: qsTr("Check for Improvements")
            subtitle: qsTr("Trains and checks the models now instead of waiting for your Mac to be idle.")
            Item {
                implicitWidth: page.presenter.training ? spinner.implicitWidth : checkNow.implicitWidth
                implicitHeight: checkNow.implicitHeight
                Spinner {
                    id: spinner
                    objectName: "trainingSpinner"
                    visible: page.presenter.training
                    busy: visible
                    anchors.centerIn: parent
                    implicitWidth: 20
                    implicitHeight: 20
                }
                GlassButton {
                    id: checkNow
                    objectName: "checkNow"
                    visible: !page.presenter.training
                    controlHeight: 28
                    text: qsTr("Check Now")
                    enabled: page.presenter.canCheckNow
                    onClicked: page.presenter.checkNow()
                }
            }
        }
    }

    SettingsSection {
        objectName: "whatsNeeded"
        width: parent.width
        title: qsTr("What's Needed")
        footer: page.presenter.requirementsFooter

        Repeater {
            model: page.presenter.requirements
            delegate: Column {
                id: requirement
                required property var modelData
                required property int index
                Rectangle {
                    visible: requirement.index > 0
                    x: 44
                    width: parent.width - 44
                    height: 1
                    color: Theme.separator
                }
                RequirementRow {
                    objectName: "requirement" + requirement.index
                    width: parent.width
                    requirement: requirement.modelData
                }
            }
        }
        Column {
            Rectangle { x: 44; width: parent.width - 44; height: 1; color: Theme.separator }
            RequirementRow {
                objectName: "benchmarkRequirement"
                width: parent.width
                requirement: page.presenter.benchmarkCheck
                chevron: true
                TapHandler { onTapped: page.openBenchmark() }
                TabStop { anchors.fill: parent; radius: 6; onActivated: page.openBenchmark() }
            }
        }
    }

    ThermalModelsSection {
        objectName: "thermalModels"
        width: parent.width
        channels: page.presenter.channels
        expanded: page.expanded
        onToggled: (source) => page.toggle(source)
    }

    Rectangle {
        objectName: "technicalDetails"
        width: parent.width
        height: toggleRow.implicitHeight + 22
        radius: Theme.cardRadius
        color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                       Theme.quaternaryFill.a * 0.5)
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Technical Details")
        Accessible.description: page.showingDetails ? qsTr("Shown") : qsTr("Hidden")
        RowLayout {
            id: toggleRow
            x: 14
            width: parent.width - 28
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Icon {
                name: "chevron.right"
                size: Theme.captionSize
                rotation: page.showingDetails ? 90 : 0
                Behavior on rotation { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
            }
            PanelText { text: qsTr("Technical Details"); font.pixelSize: Theme.bodySize }
            Item { Layout.fillWidth: true }
            PanelText {
                text: qsTr("Corrections, planning time, forecast models")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.captionSize
            }
        }
        TapHandler { onTapped: page.showingDetails = !page.showingDetails }
        TabStop { anchors.fill: parent; radius: 6; onActivated: page.showingDetails = !page.showingDetails }
    }

    SettingsSection {
        objectName: "controlPath"
        width: parent.width
        visible: page.showingDetails
        title: qsTr("Control Path")
        footer: qsTr("The helper always runs standard Temperature mode. Corrections ride on top, are limited, lapse after 90 seconds unless renewed, and never go below the feedback-only floor.")
        DetailRows { rows: page.presenter.controlRows }
    }
    SettingsSection {
        objectName: "surgeModel"
        width: parent.width
        visible: page.showingDetails && page.presenter.surgeRows.length > 0
        title: qsTr("Sustained Workloads Model")
        DetailRows { rows: page.presenter.surgeRows }
    }
    SettingsSection {
        objectName: "patternModel"
        width: parent.width
        visible: page.showingDetails
        title: qsTr("Usage Patterns Model")
        DetailRows { rows: page.presenter.patternRows }
    }
}
