import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// Page 5: four first preferences, each written as it is changed.
ColumnLayout {
    id: page

    required property QtObject presenter
    property bool appeared: false
    property bool reduceMotion: Appearance.reduceMotion
    // The updater's setting as the page opened; a change of the switch is written through, showing it is not.
    property bool checksAutomatically: presenter.checksAutomatically()
    readonly property var placements: ["both", "menuBar", "dock"]
    // Without a tray there is nothing to choose: Aerlo shows in the taskbar, and the row says so.
    property bool hasTray: true

    spacing: 0
    Component.onCompleted: appeared = true

    Spacer {}
    Headline {
        Layout.fillWidth: true
        //: A two-line headline: the line break splits it into its first line and its second, greyer one.
        text: qsTr("Last thing.\nMake it feel right.")
        isShown: page.appeared
        reduceMotion: page.reduceMotion
    }
    OnboardingCard {
        id: card
        Layout.fillWidth: true
        Layout.topMargin: 24
        SettingsRow {
            width: parent.width
            symbol: "power"
            tint: Theme.green
            title: qsTr("Open at Login")
            subtitle: qsTr("Keep your fan settings running.")
            ModelSwitch {
                objectName: "openAtLogin"
                Accessible.name: qsTr("Open at Login")
                value: page.presenter.launchesAtLogin
                onFlipped: (on) => page.presenter.launchesAtLogin = on
            }
        }
        SettingsDivider { width: parent.width }
        SettingsRow {
            width: parent.width
            symbol: "thermometer.medium"
            tint: Theme.orange
            title: qsTr("Temperature")
            SegmentedPicker {
                objectName: "unitPicker"
                Accessible.name: qsTr("Temperature")
                options: ["°C", "°F"]
                currentIndex: page.presenter.temperatureUnit === "fahrenheit" ? 1 : 0
                onChosen: (index) => page.presenter.temperatureUnit = index === 1 ? "fahrenheit" : "celsius"
            }
        }
        SettingsDivider { width: parent.width; visible: page.presenter.offersAutomaticUpdates }
        SettingsRow {
            width: parent.width
            // Without an updater there is nothing to switch.
            visible: page.presenter.offersAutomaticUpdates
            symbol: "arrow.triangle.2.circlepath"
            tint: Theme.blue
            title: qsTr("Update Automatically")
            ToggleSwitch {
                objectName: "updateAutomatically"
                Accessible.name: qsTr("Update Automatically")
                checked: page.checksAutomatically
                onToggled: {
                    page.checksAutomatically = checked
                    page.presenter.setChecksAutomatically(checked)
                }
            }
        }
        SettingsDivider { width: parent.width }
        SettingsRow {
            width: parent.width
            symbol: "menubar.rectangle"
            tint: Theme.gray
            title: qsTr("Show In")
            subtitle: page.hasTray ? "" : qsTr("This desktop has no tray, so Aerlo shows in the taskbar.")
            PanelText {
                objectName: "placementWithoutTray"
                visible: !page.hasTray
                text: qsTr("Taskbar")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.bodySize
            }
            SegmentedPicker {
                objectName: "placementPicker"
                visible: page.hasTray
                // Long names (French, Italian) leave the title too little room: the row puts it under the title.
                Accessible.name: qsTr("Show In")
                // The desktop's names for the Mac's menu bar and Dock.
                options: [qsTr("Both"), qsTr("Tray"), qsTr("Taskbar")]
                currentIndex: Math.max(0, page.placements.indexOf(page.presenter.placement))
                onChosen: (index) => page.presenter.placement = page.placements[index]
            }
        }
    }
    PanelText {
        id: note
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.leftMargin: 4
        text: qsTr("You can change these in Settings later.")
        font.pixelSize: Theme.calloutSize
        color: Theme.secondaryLabel
        wrapMode: Text.Wrap
    }
    Spacer { Layout.minimumHeight: 24 }
    Spacer {}

    Reveal { target: card; isShown: page.appeared; delay: 0.3; reduceMotion: page.reduceMotion }
    Reveal { target: note; isShown: page.appeared; delay: 0.45; reduceMotion: page.reduceMotion }
}
