import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// What Aerlo keeps of its learning, and the two resets, each behind a confirmation.
SettingsPage {
    id: page

    required property QtObject insights

    SettingsSection {
        objectName: "resetSection"
        width: parent.width
        title: qsTr("Reset")
        footer: qsTr("Resetting doesn't change your settings or cooling preference. Temperature mode keeps working with standard cooling while Aerlo learns again.")
        SettingsRow {
            symbol: "thermometer.medium"
            tint: Theme.red
            title: qsTr("Reset Thermal Learning")
            subtitle: qsTr("Forgets how your Mac heats and cools.")
            GlassButton {
                objectName: "resetThermal"
                controlHeight: 28
                text: qsTr("Reset")
                tint: Theme.red
                enabled: page.insights.canResetThermal
                onClicked: thermalAlert.open()
            }
        }
        SettingsDivider {}
        SettingsRow {
            symbol: "square.stack.3d.up.fill"
            tint: Theme.red
            title: qsTr("Reset Usage Learning")
            subtitle: qsTr("Forgets your usage patterns and workloads.")
            GlassButton {
                objectName: "resetUsage"
                controlHeight: 28
                text: qsTr("Reset")
                tint: Theme.red
                enabled: page.insights.canResetUsage
                onClicked: usageAlert.open()
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Privacy")
        footer: qsTr("All learning is performed on your Mac. Your learned usage patterns and thermal data stay on this device, unless you choose to send a diagnostic report from Diagnose.")
        SettingsRow {
            symbol: "lock.fill"
            tint: Theme.blue
            title: qsTr("Stays on This Mac")
            subtitle: qsTr("Aerlo notes which apps are busy and how much power your Mac draws, never document contents, typing or browsing.")
        }
    }

    component Alert: Popup {
        id: alert
        property string title
        property string message
        signal confirmed()
        readonly property real contentTop: ApplicationWindow.menuBar ? ApplicationWindow.menuBar.height : 0
        parent: Overlay.overlay
        x: Math.round(((parent ? parent.width : width) - width) / 2)
        y: Math.round(contentTop + ((parent ? parent.height : height) - contentTop - height) / 2)
        width: 360
        modal: true
        focus: true
        padding: 20
        background: Rectangle { radius: 14; color: Theme.popoverBackground; border.color: Theme.glassEdge }
        contentItem: Column {
            spacing: 12
            PanelText { width: 320; text: alert.title; wrapMode: Text.Wrap; font.pixelSize: Theme.headlineSize; font.weight: Font.DemiBold }
            PanelText { width: 320; text: alert.message; wrapMode: Text.Wrap; font.pixelSize: Theme.calloutSize }
            Row {
                spacing: 8
                anchors.right: parent.right
                GlassButton { objectName: alert.objectName + "Cancel"; controlHeight: 28; text: qsTr("Cancel"); onClicked: alert.close() }
                GlassButton {
                    objectName: alert.objectName + "Reset"
                    controlHeight: 28
                    text: qsTr("Reset")
                    tint: Theme.red
                    onClicked: { alert.confirmed(); alert.close() }
                }
            }
        }
    }
    Alert {
        id: thermalAlert
        objectName: "thermalAlert"
        title: qsTr("Reset thermal learning?")
        message: qsTr("Removes what Aerlo has learned about how your Mac heats and cools, its recorded temperatures and model checks. Adaptive Cooling and Advanced Optimisation start learning again. This can't be undone.")
        onConfirmed: page.insights.resetThermalLearning()
    }
    Alert {
        id: usageAlert
        objectName: "usageAlert"
        title: qsTr("Reset usage learning?")
        message: qsTr("Removes learned usage patterns, activities and workload observations. Anticipate Workloads starts learning again. This can't be undone.")
        onConfirmed: page.insights.resetUsageLearning()
    }
}
