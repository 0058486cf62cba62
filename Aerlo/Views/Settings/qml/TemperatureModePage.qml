import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Insights

// The Temperature Mode page: whether a target is held and how the fans are doing, the source and responsiveness,
// the two learning switches and the way to what has been learned.
SettingsPage {
    id: page

    required property QtObject presenter
    readonly property QtObject mode: presenter.temperatureMode

    SettingsSection {
        objectName: "statusSection"
        width: parent.width
        visible: page.mode.showsStatus
        title: qsTr("Status")
        SettingsRow {
            objectName: "statusRow"
            symbol: page.mode.holding ? "thermometer.medium" : "thermometer.low"
            tint: page.mode.holding ? Theme.green : Theme.gray
            title: page.mode.statusTitle
            subtitle: page.mode.statusSubtitle
            PanelText {
                objectName: "statusReading"
                visible: text.length > 0
                text: page.mode.reading
                color: Theme.secondaryLabel
                font.pixelSize: Theme.bodySize
            }
        }
    }

    SettingsSection {
        objectName: "modeSection"
        width: parent.width
        title: qsTr("Temperature Mode")
        footer: page.mode.footer
        SettingsRow {
            symbol: "thermometer.variable"
            tint: Theme.orange
            title: qsTr("Temperature Source")
            subtitle: qsTr("What the target temperature applies to.")
            ChoiceBox {
                objectName: "sourcePicker"
                Accessible.name: qsTr("Temperature Source")
                model: page.mode.sourceOptions
                currentIndex: page.mode.source
                onActivated: (index) => page.mode.source = index
            }
        }
        SettingsDivider {}
        SettingsRow {
            symbol: "gauge.with.dots.needle.50percent"
            tint: Theme.blue
            title: qsTr("Responsiveness")
            subtitle: qsTr("How quickly fan speed follows the temperature.")
            SegmentedPicker {
                objectName: "responsivenessPicker"
                Accessible.name: qsTr("Responsiveness")
                options: page.mode.responsivenessOptions
                currentIndex: page.mode.responsiveness
                onChosen: (index) => page.mode.responsiveness = index
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Reduvovuviv Uzez+")
        footer: qsTr("Intelligent cooling that learns and adapts. All learning stays on this Mac.")
        SettingsRow {
            symbol: "brain"
            tint: Theme.purple
            title: qsTr("Adaptive Cooling")
            subtitle: qsTr("Adapts cooling to how your Mac heats and cools.")
            ModelSwitch {
                objectName: "usesLearnedCooling"
                Accessible.name: qsTr("Adaptive Cooling")
                value: page.mode.usesLearnedCooling
                onFlipped: (on) => page.mode.usesLearnedCooling = on
            }
        }
        SettingsDivider {}
        SettingsRow {
            symbol: "sparkles"
            tint: Theme.anticipation
            title: qsTr("Anticipate Workloads")
            subtitle: qsTr("Prepares cooling before heat builds up.")
            ModelSwitch {
                objectName: "anticipatesWorkloads"
                Accessible.name: qsTr("Anticipate Workloads")
                value: page.mode.anticipatesWorkloads
                onFlipped: (on) => page.mode.anticipatesWorkloads = on
            }
        }
        SettingsDivider {}
        Item {
            height: preferenceRow.height
            SettingsRow {
                id: preferenceRow
                objectName: "preferenceRow"
                width: parent.width
                symbol: "slider.horizontal.3"
                tint: Theme.teal
                title: qsTr("Cooling Preference")
                subtitle: qsTr("Balances temperature stability and fan noise.")
                Row {
                    spacing: 6
                    PanelText {
                        objectName: "preferenceName"
                        anchors.verticalCenter: parent.verticalCenter
                        text: page.mode.preferenceName
                        color: Theme.secondaryLabel
                        font.pixelSize: Theme.bodySize
                    }
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron.right"
                        size: 16
                        color: Theme.tertiaryLabel
                    }
                }
            }
            // The whole row opens the sheet.
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: preferenceRow.title
                onClicked: preferenceSheet.active = true
            }
            TabStop {
                anchors.fill: parent
                radius: 6
                onActivated: preferenceSheet.active = true
            }
        }
        SettingsDivider {}
        NavigationRow {
            objectName: "learningInsightsRow"
            destination: "learningInsights"
            symbol: "lightbulb.max.fill"
            tint: Theme.yellow
            title: qsTr("Learning & Insights")
            subtitle: qsTr("Explore what Aerlo has learned.")
            onActivated: (destination) => page.presenter.push(destination)
        }
    }

    OverallEstimateSection {
        width: parent.width
        presenter: page.presenter
    }

    // The cooling preference sheet, made afresh each time it opens.
    Loader {
        id: preferenceSheet
        active: false
        sourceComponent: CoolingPreferenceSheet {
            objectName: "preferenceSheet"
            insights: page.presenter.insights
            Component.onCompleted: open()
            onClosed: preferenceSheet.active = false
        }
    }
}
