import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The Fan Control tab: the pages of the two automatic modes and of the Focus rule, the sleep behaviour, and the
// helper with the one action that fits its state. Turning "Set to Auto on Sleep" off and removing the helper
// both ask first.
SettingsPage {
    id: page

    required property QtObject presenter

    SettingsSection {
        width: parent.width
        title: qsTr("Modes")
        NavigationRow {
            objectName: "temperatureModeRow"
            destination: "temperatureMode"
            symbol: "thermometer.variable"
            tint: Theme.orange
            title: qsTr("Temperature")
            subtitle: page.presenter.temperatureSubtitle
            onActivated: (destination) => page.presenter.push(destination)
        }
        SettingsDivider {}
        NavigationRow {
            objectName: "noiseRow"
            destination: "noise"
            symbol: "waveform"
            tint: Theme.pink
            title: qsTr("Noise")
            subtitle: page.presenter.noiseState
            onActivated: (destination) => page.presenter.push(destination)
        }
        SettingsDivider {}
        NavigationRow {
            objectName: "focusRow"
            destination: "focus"
            symbol: "moon.fill"
            tint: Theme.indigo
            title: qsTr("Focus")
            subtitle: page.presenter.focusRuleEnabled ? qsTr("On") : qsTr("Off")
            onActivated: (destination) => page.presenter.push(destination)
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Sleep")
        SettingsRow {
            symbol: "moon.zzz.fill"
            tint: Theme.indigo
            title: qsTr("Set to Auto on Sleep")
            subtitle: qsTr("Hands the fans back to the system while your computer sleeps, then sets your mode again when it wakes.")
            ModelSwitch {
                objectName: "autoOnSleep"
                Accessible.name: qsTr("Set to Auto on Sleep")
                value: page.presenter.autoOnSleep
                onFlipped: (on) => on ? page.presenter.autoOnSleep = true : sleepConfirmation.open()
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Helper")
        footer: page.presenter.helperIsSystemService
                ? qsTr("The helper is the background component that changes fan speed. It runs as a system service.")
                : qsTr("The helper is the background component that changes fan speed. It runs in your session while Aerlo is open.")
        HelperRow {
            objectName: "helperRow"
            status: page.presenter.helperStatus
            onInstall: page.presenter.installHelper()
            onUninstall: helperConfirmation.open()
        }
    }

    ConfirmationDialog {
        id: sleepConfirmation
        objectName: "sleepConfirmation"
        title: qsTr("Turn off Set to Auto on Sleep?")
        message: qsTr("The fans will stay at the speed Aerlo set while your computer sleeps, and nothing can adjust them until it wakes.")
        confirmText: qsTr("Turn Off")
        onConfirmed: page.presenter.autoOnSleep = false
    }
    ConfirmationDialog {
        id: helperConfirmation
        objectName: "helperConfirmation"
        title: qsTr("Uninstall the helper?")
        message: qsTr("Fans return to automatic control, and Aerlo can't change fan speed until the helper is installed again.")
        confirmText: qsTr("Uninstall")
        onConfirmed: page.presenter.removeHelper()
    }
}
