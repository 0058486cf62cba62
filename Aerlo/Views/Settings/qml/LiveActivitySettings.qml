import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The Live Activity tab: whether the cooling live activity waits on standby.
SettingsPage {
    id: page

    required property QtObject presenter

    SettingsSection {
        width: parent.width
        title: qsTr("Cooling Down")
        footer: qsTr("A Live Activity can only start while Aerlo's window is showing. On standby it's already there, so Cooling Down can appear at any time. It stays in view meanwhile, and the system ends it after 8 hours; it returns when you next open Aerlo.")
        SettingsRow {
            symbol: "thermometer.snowflake"
            tint: Theme.cyan
            title: qsTr("Keep on Standby")
            subtitle: qsTr("Shows the temperature while Temperature mode holds, and Cooling Down when it rises above target.")
            ModelSwitch {
                objectName: "keepOnStandby"
                Accessible.name: qsTr("Keep on Standby")
                value: page.presenter.keepsCoolingStandby
                onFlipped: (on) => page.presenter.keepsCoolingStandby = on
            }
        }
    }
}
