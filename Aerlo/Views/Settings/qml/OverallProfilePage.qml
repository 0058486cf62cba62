import QtQuick
import Aerlo.Kit

// How much each part of the Mac counts in the Overall temperature, as bars relative to the heaviest part; a
// waiting message until there is a profile.
Item {
    id: page

    required property QtObject presenter
    readonly property QtObject overall: presenter.overallProfile

    Column {
        objectName: "profileWaiting"
        visible: !page.overall.hasProfile
        anchors.centerIn: parent
        spacing: 12
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "thermometer.medium"
            size: 36
            color: Theme.secondaryLabel
        }
        PanelText {
            text: qsTr("Waiting for sensors…")
            font.pixelSize: Theme.title3Size
            font.weight: Font.DemiBold
        }
    }

    SettingsPage {
        visible: page.overall.hasProfile
        anchors.fill: parent

        SettingsSection {
            objectName: "profilePartsSection"
            width: parent.width
            title: qsTr("Parts of Your Mac")
            footer: page.overall.summary
            Item {
                implicitHeight: bars.implicitHeight + 24
                Column {
                    id: bars
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 14
                    Repeater {
                        objectName: "regionRows"
                        model: page.overall.regions
                        RegionWeightRow {
                            required property var modelData
                            width: bars.width
                            entry: modelData
                        }
                    }
                }
            }
        }
    }
}
