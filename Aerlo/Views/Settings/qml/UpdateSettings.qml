import QtQuick
import Aerlo.Kit
import Aerlo.Settings
import Aerlo.Updates

// The Updates tab: the running version with a check (or the update once one is known), the updater's
// automatic checks, the release notes and whether What's New opens after an update. A build without a valid
// update key has no updater: the tab then hides checking, says why, and keeps the release notes.
SettingsPage {
    id: page

    required property QtObject presenter
    readonly property QtObject updater: presenter.updater
    readonly property QtObject notes: presenter.releaseNotes
    readonly property bool canCheck: updater !== null

    // The updater's switch as the tab opened; a change is written through at once.
    property bool checksAutomatically: canCheck && updater.checksAutomatically()
    readonly property string availableVersion: canCheck ? updater.availableVersion : ""

    SettingsSection {
        objectName: "softwareUpdateSection"
        width: parent.width
        title: qsTr("Software Update")
        footer: page.canCheck ? qsTr("Aerlo checks when it opens and every few hours while it runs.")
                              : qsTr("This version of Aerlo can't check for updates: it has no valid key to verify them with.")

        SettingsRow {
            objectName: "versionRow"
            symbol: "app.badge.fill"
            tint: Theme.blue
            title: qsTr("Aerlo")
            subtitle: page.availableVersion.length > 0
                      ? SettingsLogic.availableVersionText(page.presenter.versionText, page.availableVersion)
                      : page.presenter.versionText
            RowButton {
                objectName: "updateButton"
                visible: page.canCheck
                text: page.availableVersion.length > 0 ? qsTr("Update Now") : qsTr("Check for Updates")
                isProminent: page.availableVersion.length > 0
                onClicked: page.availableVersion.length > 0 ? page.updater.updateNow() : page.updater.checkForUpdates()
            }
        }
        SettingsDivider { visible: page.canCheck }
        SettingsRow {
            visible: page.canCheck
            symbol: "clock.arrow.2.circlepath"
            tint: Theme.green
            title: qsTr("Check Automatically")
            subtitle: qsTr("Look for new versions in the background.")
            ModelSwitch {
                objectName: "checkAutomatically"
                Accessible.name: qsTr("Check Automatically")
                value: page.checksAutomatically
                onFlipped: (on) => {
                    page.checksAutomatically = on
                    page.updater.setChecksAutomatically(on)
                }
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Release Notes")

        PageRow {
            objectName: "whatsNewRow"
            symbol: "sparkles"
            tint: Theme.purple
            title: qsTr("What's New")
            subtitle: qsTr("See what changed in each version.")
            onClicked: releaseNotes.open()
        }
        SettingsDivider {}
        SettingsRow {
            symbol: "rectangle.on.rectangle.angled"
            tint: Theme.indigo
            title: qsTr("Show After Updating")
            subtitle: qsTr("Open What's New automatically the first time Aerlo runs after an update.")
            ModelSwitch {
                objectName: "showAfterUpdating"
                Accessible.name: qsTr("Show After Updating")
                value: page.notes.showsWhatsNewAfterUpdate
                onFlipped: (on) => page.notes.showsWhatsNewAfterUpdate = on
            }
        }
    }

    ReleaseNotesSheet {
        id: releaseNotes
        objectName: "releaseNotesSheet"
        notes: page.notes
    }
}
