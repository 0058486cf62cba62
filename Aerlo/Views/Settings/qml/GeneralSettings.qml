import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The General tab: opening at login, where Aerlo shows up (taskbar, tray), the temperature unit and the
// app's language.
SettingsPage {
    id: page

    required property QtObject presenter
    property QtObject language

    SettingsSection {
        width: parent.width
        title: qsTr("Startup")
        SettingsRow {
            symbol: "power"
            tint: Theme.green
            title: qsTr("Launch at Login")
            subtitle: qsTr("Open Aerlo automatically when you log in.")
            ModelSwitch {
                objectName: "launchAtLogin"
                Accessible.name: qsTr("Launch at Login")
                value: page.presenter.launchesAtLogin
                onFlipped: (on) => page.presenter.launchesAtLogin = on
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Appearance")
        footer: qsTr("At least one stays on, so Aerlo is always reachable.")
        SettingsRow {
            symbol: "dock.rectangle"
            tint: Theme.indigo
            title: qsTr("Show in Taskbar")
            subtitle: qsTr("Off: Aerlo's windows stay out of the taskbar, and the tray icon leads to them.")
            ModelSwitch {
                objectName: "showsDockIcon"
                Accessible.name: qsTr("Show in Taskbar")
                value: page.presenter.showsDockIcon
                enabled: page.presenter.showsMenuBarIcon
                onFlipped: (on) => page.presenter.showsDockIcon = on
            }
        }
        SettingsDivider {}
        SettingsRow {
            symbol: "menubar.rectangle"
            tint: Theme.purple
            title: qsTr("Show Tray Icon")
            subtitle: qsTr("Shows the fastest fan's speed when you point at it.")
            ModelSwitch {
                objectName: "showsMenuBarIcon"
                Accessible.name: qsTr("Show Tray Icon")
                value: page.presenter.showsMenuBarIcon
                enabled: page.presenter.showsDockIcon
                onFlipped: (on) => page.presenter.showsMenuBarIcon = on
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Units")
        footer: qsTr("Also used by Aerlo's widgets.")
        SettingsRow {
            symbol: "thermometer.medium"
            tint: Theme.orange
            title: qsTr("Temperature")
            SegmentedPicker {
                objectName: "temperatureUnit"
                Accessible.name: qsTr("Temperature")
                options: ["°C", "°F"]
                currentIndex: page.presenter.temperatureUnit === "fahrenheit" ? 1 : 0
                onChosen: (index) => page.presenter.temperatureUnit = index === 1 ? "fahrenheit" : "celsius"
            }
        }
    }

    LanguageSection {
        width: parent.width
        language: page.language
    }
}
