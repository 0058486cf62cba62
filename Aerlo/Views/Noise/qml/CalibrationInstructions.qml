import QtQuick
import Aerlo.Kit

// What to do before a calibration starts.
SettingsSection {
    title: qsTr("Before You Start")
    footer: qsTr("Fans run up to full speed during calibration, then go back to how they were set.")

    SettingsRow {
        symbol: "speaker.slash.fill"
        title: qsTr("Find a quiet room")
        subtitle: qsTr("Brief sounds are filtered out, but steady noise like an air conditioner raises every reading.")
    }
    SettingsDivider {}
    SettingsRow {
        symbol: "mic.fill"
        title: qsTr("Keep the microphone where it'll be")
        subtitle: qsTr("Use the same microphone and keep the Mac where you normally use it.")
    }
    SettingsDivider {}
    SettingsRow {
        symbol: "clock.fill"
        title: qsTr("Allow about 10 minutes")
        subtitle: qsTr("Aerlo measures 13 speeds twice, adds extra speeds where needed, then checks its own curve.")
    }
}
