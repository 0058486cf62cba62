import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit

// How Advanced Optimisation weighs temperature stability against fan noise. A choice is saved at once; "Done"
// (or Return) closes the sheet.
PanelSheet {
    id: sheet

    required property QtObject insights

    symbol: "slider.horizontal.3"
    tint: Theme.teal
    title: qsTr("Cooling Preference")
    subtitle: qsTr("Choose how Aerlo balances temperature stability and fan noise.")
    sheetWidth: 500
    maximumHeight: 620
    sheetHeight: 420

    Shortcut { sequences: ["Return", "Enter"]; enabled: sheet.visible; onActivated: sheet.close() }

    SettingsSection {
        objectName: "preferenceSection"
        Layout.fillWidth: true
        title: qsTr("Preference")
        footer: qsTr("Your Mac's thermal safety protections remain active with every preference. Actual temperatures and fan noise still depend on your workload and surroundings.")
        Repeater {
            model: [
                { symbol: "speaker.wave.1.fill", tint: "teal", title: qsTr("Quieter"),
                  detail: qsTr("Prioritises quieter fans and fewer speed changes, allowing brief temperature fluctuations within safe limits.") },
                { symbol: "scale.3d", tint: "blue", title: qsTr("Balanced"),
                  detail: qsTr("Balances temperature stability, fan noise and cooling responsiveness.") },
                { symbol: "scope", tint: "orange", title: qsTr("Precise"),
                  detail: qsTr("Prioritises keeping your Mac close to the target temperature.") }
            ]
            delegate: Column {
                id: choice
                required property var modelData
                required property int index
                SettingsDivider { visible: choice.index > 0; width: parent.width }
                Item {
                    width: parent.width
                    height: choiceRow.height
                SettingsRow {
                    id: choiceRow
                    objectName: "preference" + choice.index
                    width: parent.width
                    symbol: choice.modelData.symbol
                    tint: Theme[choice.modelData.tint]
                    title: choice.modelData.title
                    subtitle: choice.modelData.detail
                    Accessible.role: Accessible.Button
                    Accessible.selected: sheet.insights.preference === choice.index
                    Icon {
                        name: "checkmark"
                        color: Theme.accent
                        opacity: sheet.insights.preference === choice.index ? 1 : 0
                    }
                }
                // The whole row chooses, also the preference already chosen (saved and planned again).
                MouseArea { anchors.fill: parent; onClicked: sheet.insights.preference = choice.index }
                TabStop { anchors.fill: parent; radius: 6; onActivated: sheet.insights.preference = choice.index }
                }
            }
        }
    }

    footer: [
        Item { Layout.fillWidth: true },
        GlassButton { objectName: "preferenceDone"; controlSize: "large"; isProminent: true; text: qsTr("Done"); onClicked: sheet.close() }
    ]
}
