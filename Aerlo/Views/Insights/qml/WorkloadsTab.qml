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

    Popup {
        id: allSheet
        objectName: "allActivitiesSheet"
        readonly property real contentTop: ApplicationWindow.menuBar ? ApplicationWindow.menuBar.height : 0
        parent: Overlay.overlay
        x: Math.round(((parent ? parent.width : width) - width) / 2)
        y: Math.round(contentTop + ((parent ? parent.height : height) - contentTop - height) / 2)
        width: Math.min(480, parent ? parent.width : 480)
        height: Math.min(600, parent ? parent.height - contentTop : 600)
        modal: true
        focus: true
        padding: 0
        background: Rectangle { radius: 14; color: Theme.popoverBackground; border.color: Theme.glassEdge }
        contentItem: Column {
            spacing: 0
            // The heading wraps in the room left of Done, and grows taller rather than run under it.
            Item {
                id: sheetHeader
                width: parent.width
                height: Math.max(64, heading.implicitHeight + 28)
                Column {
                    id: heading
                    x: 20; y: 14
                    width: doneButton.x - x - 12
                    spacing: 2
                    PanelText {
                        width: parent.width
                        text: qsTr("All Activities")
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.title3Size
                        font.weight: Font.DemiBold
                    }
                    PanelText {
                        objectName: "allActivitiesSubtitle"
                        width: parent.width
                        text: qsTr("Average system power in the first minute after each app gets going.")
                        wrapMode: Text.Wrap
                        color: Theme.secondaryLabel
                        font.pixelSize: Theme.calloutSize
                    }
                }
                GlassButton {
                    id: doneButton
                    anchors.right: parent.right; anchors.rightMargin: 16; anchors.verticalCenter: parent.verticalCenter
                    controlHeight: 28
                    text: qsTr("Done")
                    onClicked: allSheet.close()
                }
            }
            ListView {
                width: parent.width
                height: allSheet.height - sheetHeader.height
                clip: true
                model: tab.workloads.all
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: ListView.view.width
                    SettingsDivider { visible: index > 0; width: parent.width }
                    ActivityRow { width: parent.width; activity: modelData }
                }
            }
        }
    }
}
