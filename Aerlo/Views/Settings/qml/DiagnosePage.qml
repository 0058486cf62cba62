import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The Diagnose page: this Mac's chip and system, the temperature sensors Aerlo found with the sheet listing
// their keys, and the export of the diagnostic report, then what Aerlo shares. It waits for the first pass to
// find the sensors.
SettingsPage {
    id: page

    required property QtObject presenter
    readonly property QtObject sensors: presenter.diagnose

    SettingsSection {
        objectName: "sensorsSection"
        width: parent.width
        title: qsTr("Sensors")
        footer: page.sensors.footer

        SettingsRow {
            objectName: "chipRow"
            symbol: "cpu.fill"
            tint: Theme.purple
            title: page.sensors.chipName
            subtitle: page.sensors.chipSubtitle
            PanelText {
                objectName: "chipStatus"
                visible: page.sensors.hasSensors
                text: page.sensors.chipStatus
                color: page.sensors.isChipRecognised ? Theme.secondaryLabel : Theme.orange
                font.pixelSize: Theme.bodySize
            }
        }
        SettingsDivider {}
        Item {
            objectName: "detectedSensorsRow"
            implicitHeight: detected.implicitHeight
            enabled: page.sensors.hasSensors
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Detected Sensors")
            SettingsRow {
                id: detected
                objectName: "detectedSensors"
                width: parent.width
                symbol: "thermometer.medium"
                tint: Theme.orange
                title: qsTr("Detected Sensors")
                subtitle: page.sensors.sensorsSubtitle
                Item {
                    implicitWidth: 20
                    implicitHeight: 20
                    Icon {
                        visible: page.sensors.hasSensors
                        anchors.centerIn: parent
                        name: "chevron.right"
                        size: 16
                        color: Theme.tertiaryLabel
                    }
                    Spinner {
                        objectName: "sensorsSpinner"
                        visible: !page.sensors.hasSensors
                        busy: visible
                        anchors.fill: parent
                    }
                }
            }
            TapHandler { onTapped: keySheet.open() }
            TabStop {
                anchors.fill: parent
                radius: 6
                onActivated: keySheet.open()
            }
        }
        SettingsDivider {}
        SettingsRow {
            symbol: "doc.text.magnifyingglass"
            tint: Theme.gray
            title: qsTr("Diagnostic Report")
            subtitle: qsTr("Save a file you can send to help Aerlo support your Mac.")
            RowButton {
                objectName: "exportButton"
                enabled: page.sensors.hasSensors
                text: qsTr("Export")
                onClicked: page.sensors.exportReport()
            }
        }
    }

    SharingSection {
        objectName: "sharingSection"
        width: parent.width
        sharing: page.presenter.sharing
    }

    DetailSheet {
        id: keySheet
        objectName: "keySheet"
        title: qsTr("Detected Sensors")
        subtitle: qsTr("The SMC keys Aerlo reads on this Mac, grouped by what they measure.")
        sheetSize: Qt.size(640, 480)
        KeyList {
            objectName: "keyList"
            width: parent ? parent.width : 0
            groups: page.sensors.keyGroups
        }
    }
}
