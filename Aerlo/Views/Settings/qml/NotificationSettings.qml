import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Settings

// The Notifications tab: whether Aerlo can notify (as the desktop's notification service says), whether
// notifications get through a Focus, and the two kinds Aerlo posts: new versions and fan-check reminders.
SettingsPage {
    id: page

    required property QtObject presenter

    readonly property string permission: presenter.notificationPermission
    readonly property var look: SettingsLogic.permissionRowLook(permission)
    readonly property bool allowed: permission === "authorized" || permission === "provisional"

    Component.onCompleted: presenter.refreshNotifications()
    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                page.presenter.refreshNotifications()
        }
    }

    SettingsSection {
        objectName: "permissionSection"
        width: parent.width
        title: qsTr("Permission")
        footer: {
            if (page.permission === "denied")
                return qsTr("Aerlo can notify once your desktop runs a notification service.")
            if (page.allowed && !page.presenter.opensNotificationSettings)
                return qsTr("Your desktop's notification settings can't be opened from Aerlo; look for Notifications in its settings.")
            return ""
        }

        PageRow {
            objectName: "permissionRow"
            symbol: page.look.symbol
            tint: Theme.named(page.look.tint)
            title: page.look.title
            subtitle: page.look.subtitle
            showsChevron: page.look.control === "chevron" && page.presenter.opensNotificationSettings
            clickable: showsChevron
            onClicked: page.presenter.openNotificationSettings()

            Spinner {
                visible: page.look.control === "spinner"
                busy: visible
                implicitWidth: 20
                implicitHeight: 20
            }
            RowButton {
                visible: page.look.control === "allow"
                text: qsTr("Allow Notifications")
                isProminent: true
                onClicked: page.presenter.refreshNotifications()
            }
            RowButton {
                visible: page.look.control === "openSettings" && page.presenter.opensNotificationSettings
                text: qsTr("Open Settings")
                onClicked: page.presenter.openNotificationSettings()
            }
        }
        SettingsDivider { visible: page.allowed }
        SettingsRow {
            objectName: "timeSensitiveRow"
            visible: page.allowed
            symbol: "clock.badge.exclamationmark.fill"
            tint: Theme.orange
            title: qsTr("Time Sensitive")
            // The desktop's notification service tells nobody whether urgent notices pass its Do Not Disturb.
            subtitle: qsTr("Update notifications are sent as urgent; your desktop decides whether they show during Do Not Disturb.")
            PanelText {
                text: qsTr("Urgent")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.bodySize
            }
        }
    }

    SettingsSection {
        objectName: "notifyMeAboutSection"
        width: parent.width
        title: qsTr("Notify Me About")
        // Without an updater there is no switch to point to: the Updates tab's own reason stands here.
        footer: page.presenter.updater === null
                ? qsTranslate("UpdateSettings", "This version of Aerlo can't check for updates: it has no valid key to verify them with.")
                : page.presenter.checksAutomatically
                ? "" : qsTr("Turn on Check Automatically in Updates to be notified about new versions.")
        SettingsRow {
            symbol: "app.badge.fill"
            tint: Theme.green
            title: qsTr("New Versions")
            subtitle: qsTr("When a new version of Aerlo is ready to install.")
            ModelSwitch {
                objectName: "newVersions"
                Accessible.name: qsTr("New Versions")
                enabled: page.presenter.checksAutomatically
                value: page.presenter.notifiesAboutUpdates
                onFlipped: (on) => page.presenter.notifiesAboutUpdates = on
            }
        }
        SettingsDivider {}
        SettingsRow {
            symbol: "stethoscope"
            tint: Theme.pink
            title: qsTr("Fan Check Reminders")
            subtitle: qsTr("A reminder to recheck your fans, repeated until you do.")
            Row {
                spacing: 10
                ChoiceBox {
                    id: interval
                    objectName: "reminderInterval"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("How Often")
                    enabled: page.presenter.remindsToCheckFans
                    model: page.presenter.reminderIntervals
                    textRole: "title"
                    valueRole: "days"
                    currentIndex: page.presenter.reminderIntervals.findIndex(item => item.days === page.presenter.reminderDays)
                    onActivated: (index) => page.presenter.reminderDays = page.presenter.reminderIntervals[index].days
                }
                ModelSwitch {
                    objectName: "fanCheckReminders"
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.name: qsTr("Fan Check Reminders")
                    value: page.presenter.remindsToCheckFans
                    onFlipped: (on) => page.presenter.remindsToCheckFans = on
                }
            }
        }
    }
}
