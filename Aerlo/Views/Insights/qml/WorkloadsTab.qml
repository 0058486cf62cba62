import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// How the two workload learners stand, and the activities learned, highest power first.
SettingsPage {
    id: tab

    required property QtObject insights
    readonly property var workloads: insights.workloads

    SettingsSection {
        width: parent.width
        title: qsTr("Anticipate Workloads")
        footer: qsTr("Learning continues while these capabilities are checked; neither affects the fans until it has proven it helps.")
        StatusRow {
            objectName: "usagePatterns"
            symbol: "calendar.badge.clock"
            tint: Theme.anticipation
            title: qsTr("Usage Patterns")
            statusTitle: tab.workloads.patterns.status
            detail: tab.workloads.patterns.detail
            look: tab.workloads.patterns.look
        }
        SettingsDivider {}
        StatusRow {
            objectName: "sustainedWorkloads"
            symbol: "flame.fill"
            tint: Theme.orange
            title: qsTr("Sustained Workloads")
            statusTitle: tab.workloads.surges.status
            detail: tab.workloads.surges.detail
            look: tab.workloads.surges.look
        }
    }

    SettingsSection {
        objectName: "learnedActivities"
        width: parent.width
        title: qsTr("Learned Activities")
        footer: qsTr("Average system power in the first minute after each app gets going: the whole Mac, not the app alone.")

        SettingsRow {
            objectName: "nothingLearned"
            visible: tab.workloads.all.length === 0
            symbol: "hourglass"
            tint: Theme.gray
            title: qsTr("Nothing Learned Yet")
            subtitle: qsTr("Use your Mac as usual, and activities appear here.")
        }
        Repeater {
            model: tab.workloads.frequent
            delegate: Column {
                required property var modelData
                required property int index
                SettingsDivider { visible: index > 0; width: parent.width }
                ActivityRow { objectName: "activity" + index; width: parent.width; activity: modelData }
            }
        }
        SettingsRow {
            objectName: "nothingOften"
            visible: tab.workloads.all.length > 0 && tab.workloads.frequent.length === 0
            symbol: "hourglass"
            tint: Theme.gray
            title: qsTr("Nothing Seen Often Yet")
            subtitle: qsTr("Activities appear here once they've been seen a few times.")
        }
        SettingsDivider { visible: tab.workloads.all.length > 0 }
        NavigationRow {
            objectName: "allActivities"
            visible: tab.workloads.all.length > 0
            symbol: "list.bullet"
            tint: Theme.gray
            title: qsTr("All Activities")
            subtitle: tab.workloads.allSubtitle
            onActivated: allSheet.open()
        }
    }

    DetailSheet {
        id: allSheet
        objectName: "allActivitiesSheet"
        title: qsTr("All Activities")
        subtitle: qsTr("Average system power in the first minute after each app gets going.")
        sheetSize: Qt.size(480, 600)
        // The rows are made while the sheet shows, and follow the model's list there.
        Repeater {
            model: allSheet.visible ? tab.workloads.all : []
            delegate: Column {
                required property var modelData
                required property int index
                width: parent.width
                SettingsDivider { visible: index > 0; width: parent.width }
                ActivityRow { objectName: "allActivity" + index; width: parent.width; activity: modelData }
            }
        }
    }
}
