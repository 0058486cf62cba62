import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The Diagnose page's second section: what Aerlo shares with its maker, and, while anything is shared, the row
// that opens the reports exactly as they would be sent.
SettingsSection {
    id: section

    required property QtObject sharing

    title: qsTr("Analytics & Improvements")
    footer: qsTr("Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.")

    SettingsRow {
        symbol: "chart.bar.xaxis"
        tint: Theme.blue
        title: qsTr("Share Analytics")
        subtitle: qsTr("Your Mac's model and how you use Aerlo.")
        ModelSwitch {
            objectName: "sharesAnalytics"
            Accessible.name: qsTr("Share Analytics")
            value: section.sharing.sharesAnalytics
            onFlipped: (on) => section.sharing.sharesAnalytics = on
        }
    }
    SettingsDivider {}
    SettingsRow {
        symbol: "wrench.and.screwdriver.fill"
        tint: Theme.orange
        title: qsTr("Share Improvement Data")
        subtitle: qsTr("Fan, sensor and noise measurements from this Mac.")
        ModelSwitch {
            objectName: "sharesImprovementData"
            Accessible.name: qsTr("Share Improvement Data")
            value: section.sharing.sharesImprovementData
            onFlipped: (on) => section.sharing.sharesImprovementData = on
        }
    }
    SettingsDivider {
        visible: dataRow.visible
    }
    Item {
        id: dataRow
        objectName: "sharedDataRow"
        visible: section.sharing.sharesAnalytics || section.sharing.sharesImprovementData
        implicitHeight: visible ? row.implicitHeight : 0
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("View Shared Data")
        SettingsRow {
            id: row
            objectName: "sharedData"
            width: parent.width
            symbol: "eye.fill"
            tint: Theme.blue
            title: qsTr("View Shared Data")
            subtitle: section.sharing.lastSentText
            Icon {
                name: "chevron.right"
                size: 16
                color: Theme.tertiaryLabel
            }
        }
        TapHandler {
            onTapped: dataRow.show()
        }
        TabStop {
            anchors.fill: parent
            radius: 6
            onActivated: dataRow.show()
        }
        function show() {
            section.sharing.openSheet()
            dataSheet.open()
        }
    }

    SharedDataSheet {
        id: dataSheet
        sharing: section.sharing
    }
}
