import QtQuick
import Aerlo.Kit

// "Status": how each learning capability stands, one row each.
SettingsSection {
    id: section

    required property QtObject insights

    title: qsTr("Status")
    footer: qsTr("Active means it's qualified and contributes whenever Temperature mode holds a target. The others keep learning without affecting the fans.")

    Repeater {
        model: section.insights.capabilities
        delegate: Column {
            id: capability
            required property var modelData
            required property int index
            SettingsDivider { visible: capability.index > 0; width: parent.width }
            StatusRow {
                objectName: "capability" + capability.index
                width: parent.width
                symbol: capability.modelData.symbol
                tint: Theme[capability.modelData.tint]
                title: capability.modelData.title
                statusTitle: capability.modelData.status
                detail: capability.modelData.detail
                look: capability.modelData.look
            }
        }
    }
}
