import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// Which profile makes the Overall temperature on this Mac, making a new one, how accurate the estimate is, and
// the way to the profile's parts.
SettingsSection {
    id: section

    required property QtObject presenter
    readonly property QtObject overall: presenter.overallProfile
    readonly property var profile: overall.profileRow
    readonly property var accuracy: overall.accuracyRow

    title: qsTr("Overall Temperature")
    footer: qsTr("Overall shows how warm your Mac is as a whole, not just its hottest part. Short bursts of heat are smoothed out, while lasting heat still counts. It's an estimate, not a measured temperature.")

    SettingsRow {
        objectName: "profileRow"
        symbol: section.profile.symbol
        tint: Theme.named(section.profile.tint)
        title: qsTr("Profile for This Mac")
        subtitle: section.profile.subtitle
        Item {
            implicitWidth: refresh.visible ? refresh.implicitWidth : spinner.implicitWidth
            implicitHeight: Math.max(refresh.implicitHeight, spinner.implicitHeight)
            Spinner {
                id: spinner
                objectName: "profileSpinner"
                visible: section.profile.control === "spinner"
                busy: visible
                implicitWidth: 20
                implicitHeight: 20
                anchors.verticalCenter: parent.verticalCenter
            }
            RowButton {
                id: refresh
                objectName: "refreshProfileButton"
                visible: !spinner.visible
                enabled: section.profile.control === "refresh"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Refresh")
                onClicked: section.overall.refresh()
            }
        }
    }

    SettingsDivider { visible: accuracyRow.visible }
    SettingsRow {
        id: accuracyRow
        objectName: "accuracyRow"
        visible: section.accuracy.title !== undefined
        symbol: section.accuracy.symbol ?? ""
        tint: Theme.named(section.accuracy.tint ?? "")
        title: section.accuracy.title ?? ""
        subtitle: section.accuracy.subtitle ?? ""
        PanelText {
            objectName: "overallEstimate"
            text: section.accuracy.value ?? ""
            color: Theme.secondaryLabel
            font.pixelSize: Theme.bodySize
        }
    }

    SettingsDivider { visible: profileLink.visible }
    NavigationRow {
        id: profileLink
        objectName: "overallProfileRow"
        visible: section.overall.hasProfile
        destination: "overallProfile"
        symbol: "chart.bar.xaxis"
        tint: Theme.blue
        title: qsTr("Overall Temperature Profile")
        subtitle: qsTr("See how much each part of your Mac counts.")
        onActivated: (destination) => section.presenter.push(destination)
    }
}
