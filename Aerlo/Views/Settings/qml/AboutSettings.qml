import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Settings

// The About tab: Aerlo's icon and version, the introduction again, the maker's pages, help, Diagnose, the legal
// pages in the web sheet, and the uninstaller, which asks before anything is removed.
SettingsPage {
    id: page

    required property QtObject presenter
    property url appIcon
    readonly property var links: SettingsLogic.makerLinks()

    Column {
        width: parent.width
        topPadding: 8
        bottomPadding: 8
        spacing: 6

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            sourceSize: Qt.size(192, 192)
            source: page.appIcon
            smooth: true
        }
        PanelText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Aerlo"
            font.pixelSize: Theme.titleSize
            font.weight: Font.DemiBold
        }
        PanelText {
            objectName: "versionText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.presenter.versionText
            color: Theme.secondaryLabel
        }
        PanelText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Quiet when you want it. Cool when you need it.")
            color: Theme.secondaryLabel
        }
    }

    SettingsSection {
        width: parent.width
        title: "Aerlo"
        SettingsRow {
            symbol: "hand.wave.fill"
            tint: Theme.blue
            title: qsTr("Welcome Screen")
            subtitle: qsTr("See the introduction and setup again.")
            RowButton {
                objectName: "replayButton"
                text: qsTr("Replay")
                onClicked: page.presenter.openWindow("onboarding")
            }
        }
        SettingsDivider {}
        PageRow {
            objectName: "websiteRow"
            symbol: "globe"
            tint: Theme.teal
            title: qsTr("Website")
            subtitle: page.links.websiteShort
            onClicked: page.presenter.openInBrowser(page.links.website)
        }
        SettingsDivider {}
        PageRow {
            objectName: "socialRow"
            symbol: "at"
            tint: Theme.dark ? "#3a3a3c" : "black"
            title: "X"
            subtitle: page.links.socialHandle
            onClicked: page.presenter.openInBrowser(page.links.social)
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Support")
        PageRow {
            objectName: "helpCentreRow"
            symbol: "questionmark.circle.fill"
            tint: Theme.blue
            title: SettingsLogic.webPageTitle("helpCentre")
            subtitle: qsTr("Guides and answers to common questions.")
            onClicked: webSheet.show("helpCentre")
        }
        SettingsDivider {}
        NavigationRow {
            objectName: "diagnoseRow"
            destination: "diagnose"
            symbol: "stethoscope"
            tint: Theme.gray
            title: qsTr("Diagnose")
            subtitle: qsTr("See the sensors Aerlo found and export a diagnostic report.")
            onActivated: (destination) => page.presenter.push(destination)
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Legal")
        PageRow {
            objectName: "privacyPolicyRow"
            symbol: "hand.raised.fill"
            tint: Theme.blue
            title: SettingsLogic.webPageTitle("privacyPolicy")
            onClicked: webSheet.show("privacyPolicy")
        }
        SettingsDivider {}
        PageRow {
            objectName: "termsOfServiceRow"
            symbol: "doc.text.fill"
            tint: Theme.gray
            title: SettingsLogic.webPageTitle("termsOfService")
            onClicked: webSheet.show("termsOfService")
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Uninstall")
        SettingsRow {
            symbol: "trash.fill"
            tint: Theme.red
            title: qsTr("Uninstall Aerlo")
            subtitle: qsTr("Removes the helper and all of Aerlo's data, then moves Aerlo to the Trash.")
            RowButton {
                objectName: "uninstallButton"
                text: qsTr("Uninstall")
                tint: Theme.red
                onClicked: page.presenter.requestUninstall()
            }
        }
    }

    PanelText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("© 2026 Mellorin. Made for quiet, cool computers.")
        color: Theme.secondaryLabel
        font.pixelSize: Theme.captionSize
    }

    WebPageSheet {
        id: webSheet
        objectName: "webSheet"
        presenter: page.presenter
    }
}
