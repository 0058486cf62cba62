import QtQuick
import Aerlo.Kit
import Aerlo.Health

// Every calibration, improvement run and health check kept, newest first. A row opens its record's sheet.
SettingsPage {
    id: page

    required property QtObject records
    // The id of the record whose sheet is open; "" for none.
    property string shown: ""

    SettingsSection {
        width: parent.width
        title: qsTr("Records")
        footer: qsTr("Records marked In Curve are combined for Noise mode. All records made with the same microphone are compared for fan health.")
        SettingsRow {
            objectName: "noRecordsRow"
            visible: page.records.rows.length === 0
            symbol: "tray"
            tint: Theme.gray
            title: qsTr("No Records Yet")
            subtitle: qsTr("Calibrating noise or checking fan health adds a record.")
        }
        Repeater {
            model: page.records.rows
            delegate: Column {
                id: recordRow
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                SettingsDivider {
                    objectName: "recordDivider" + recordRow.index
                    width: parent.width
                    visible: recordRow.index > 0
                }
                SettingsRow {
                    id: recordContent
                    objectName: "recordRow" + recordRow.index
                    width: parent.width
                    symbol: recordRow.modelData.symbol
                    tint: Theme.named(recordRow.modelData.tint)
                    title: recordRow.modelData.title
                    subtitle: recordRow.modelData.subtitle
                    Icon {
                        name: "chevron.right"
                        size: 16
                        color: Theme.tertiaryLabel
                    }
                }
                // The whole row takes the tap.
                TapHandler { onTapped: page.shown = recordRow.modelData.id }
                // Over the row itself: the column places its own children.
                TabStop {
                    parent: recordContent
                    anchors.fill: parent
                    radius: 6
                    onActivated: page.shown = recordRow.modelData.id
                }
            }
        }
    }

    onShownChanged: {
        if (shown.length === 0)
            return
        sheet.record = records.sheet(shown)
        sheet.open()
    }
    // A record that goes away takes its sheet with it.
    Connections {
        target: page.records
        function onChanged() {
            if (page.shown.length > 0 && page.records.sheet(page.shown).id === undefined)
                sheet.close()
        }
    }

    CalibrationRecordSheet {
        id: sheet
        objectName: "recordSheet"
        onClosed: page.shown = ""
        onDeleteConfirmed: page.records.remove(page.shown)
    }
}
