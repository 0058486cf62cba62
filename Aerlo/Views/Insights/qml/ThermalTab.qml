import QtQuick
import Aerlo.Kit

// What the cooling models learned per source: how fast it responds, how much power warms it, how much the fans
// cool it (values checked against recorded temperatures carry a seal), and the thermal model's state.
SettingsPage {
    id: tab

    required property QtObject insights
    readonly property var thermal: insights.thermal

    component Bars: Column {
        id: bars
        property var rows: []
        property color tint: Theme.blue
        property bool placeholder: true
        spacing: 10
        PanelText {
            visible: bars.placeholder && bars.rows.length === 0
            width: bars.width
            wrapMode: Text.Wrap
            text: qsTr("Appears after a little use of Temperature mode.")
            color: Theme.secondaryLabel
            font.pixelSize: Theme.calloutSize
        }
        Repeater {
            model: bars.rows
            delegate: InsightBar {
                required property var modelData
                width: bars.width
                name: modelData.name
                share: modelData.share
                tint: bars.tint
                highlighted: modelData.highlighted
                value: modelData.value
                mark: modelData.mark
                markLabel: modelData.markLabel
            }
        }
    }

    InsightCard {
        objectName: "responseCard"
        width: parent.width
        symbol: "timer"
        tint: Theme.blue
        title: qsTr("Thermal Response")
        detail: qsTr("How quickly each component responds to changes in workload and cooling.")
        info: qsTr("Shown as a time constant: about how long a component takes to cover roughly two-thirds of a change in temperature. Settling fully takes several times longer.")
        footer: qsTr("Overall is Aerlo's composite estimate of your whole Mac, combined from several sensors, not one measured component.")
                + (tab.thermal.sealed ? " " + qsTr("Values marked with a seal have been checked against your recorded temperatures. Others are learned estimates.") : "")
        Bars { rows: tab.thermal.response; tint: Theme.blue }
    }
    InsightCard {
        objectName: "sensitivityCard"
        width: parent.width
        symbol: "bolt.fill"
        tint: Theme.orange
        title: qsTr("Heat Sensitivity")
        detail: qsTr("Estimated temperature increase per additional 10 W of system power, with the fans at minimum.")
        info: qsTr("Learned from how temperatures followed your Mac's total system power. It's an estimate under the model's assumptions, not a guaranteed rise for every workload.")
        Bars { rows: tab.thermal.sensitivity; tint: Theme.orange }
    }
    InsightCard {
        objectName: "coolingCard"
        width: parent.width
        symbol: "fan.fill"
        tint: Theme.cyan
        title: qsTr("Cooling Effectiveness")
        detail: qsTr("Estimated temperature reduction from maximum fan speed under reference conditions.")
        info: qsTr("Compares full-speed fans with fans at minimum at each component's usual system power. Actual reductions vary with workload and room temperature.")
        footer: tab.thermal.coolingFooter
        Bars { rows: tab.thermal.cooling; tint: Theme.cyan; placeholder: false }
        PanelText {
            objectName: "coolingPending"
            visible: tab.thermal.coolingPending.length > 0
            wrapMode: Text.Wrap
            text: tab.thermal.coolingPending
            color: Theme.secondaryLabel
            font.pixelSize: Theme.calloutSize
        }
    }
    SettingsSection {
        objectName: "thermalModel"
        width: parent.width
        title: qsTr("Thermal Model")
        footer: tab.thermal.modelFooter
        StatusRow {
            symbol: "brain"
            tint: Theme.purple
            title: qsTr("Adaptive Cooling")
            statusTitle: tab.thermal.adaptiveStatus
            detail: tab.thermal.adaptiveDetail
            look: tab.thermal.adaptiveLook
        }
        SettingsDivider {}
        SettingsRow {
            objectName: "predictionCheck"
            symbol: "checkmark.seal.fill"
            tint: Theme.blue
            title: qsTr("Prediction Check")
            subtitle: tab.thermal.predictionCheck
        }
    }
}
