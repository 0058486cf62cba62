import QtQuick
import Aerlo.Kit
import Aerlo.Health

// The Fan Health page: the report's status with its summary and any new whine, the loudness of the checks over
// time, every fan's top speed, and the place to check again or look through the records. It only reads the
// presenter, except for "Check Now" and asking for the narration when shown.
SettingsPage {
    id: page

    required property QtObject health
    // Pushes a drill-down page by its name.
    signal navigate(string destination)

    Component.onCompleted: health.narrate()

    SettingsSection {
        width: parent.width
        title: qsTr("Fan Health")
        footer: qsTr("Aerlo compares how loud your fans are at the same speeds over time. A test sound played at each check keeps the microphone's position from skewing it.")
        isBeta: true
        SettingsRow {
            objectName: "healthStatusRow"
            symbol: page.health.status.symbol
            tint: Theme.named(page.health.status.tint)
            title: page.health.status.title
            subtitle: page.health.status.subtitle
            PanelText {
                objectName: "loudnessChange"
                visible: text.length > 0
                text: page.health.status.change
                color: Theme.secondaryLabel
                font.pixelSize: Theme.bodySize
            }
        }
        SettingsDivider { visible: page.health.whine.length > 0 }
        SettingsRow {
            objectName: "whineRow"
            visible: page.health.whine.length > 0
            symbol: "waveform.badge.exclamationmark"
            tint: Theme.orange
            title: qsTr("New Whine")
            subtitle: qsTr("A tone that wasn't there at the first check.")
            PanelText {
                text: page.health.whine
                color: Theme.secondaryLabel
                font.pixelSize: Theme.bodySize
            }
        }
    }

    SettingsSection {
        objectName: "loudnessSection"
        width: parent.width
        visible: page.health.chart.points !== undefined
        title: qsTr("Loudness Over Time")
        footer: qsTr("Each point is a check, compared with the first. Above zero means louder at the same speeds. Changes within the shaded band are normal variation.")
        LoudnessChart {
            objectName: "loudnessChart"
            height: 170 + 28
            padding: 14
            values: page.health.chart
        }
    }

    SettingsSection {
        objectName: "topSpeedSection"
        width: parent.width
        visible: page.health.topSpeeds.length > 0
        title: qsTr("Top Speed")
        footer: qsTr("Aerlo notes how fast each fan spins whenever it runs at full speed, so a fan that's slowing down shows up between checks. No microphone needed.")
        Repeater {
            model: page.health.topSpeeds
            delegate: Column {
                id: fanRow
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                SettingsDivider {
                    width: parent.width
                    visible: fanRow.index > 0
                }
                SettingsRow {
                    objectName: "topSpeedRow" + fanRow.index
                    width: parent.width
                    symbol: "gauge.with.dots.needle.100percent"
                    tint: Theme.named(fanRow.modelData.tint)
                    title: fanRow.modelData.title
                    subtitle: fanRow.modelData.subtitle
                    PanelText {
                        visible: text.length > 0
                        text: fanRow.modelData.value
                        color: Theme.secondaryLabel
                        font.pixelSize: Theme.bodySize
                    }
                }
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Check")
        footer: qsTr("A check listens to your fans at every speed, just like calibrating noise, and takes about 10 minutes. Use a quiet room and keep the microphone where it usually is. Each check also makes Noise mode more accurate.")
        SettingsRow {
            symbol: "stethoscope"
            tint: Theme.pink
            title: qsTr("Check Fan Health")
            subtitle: page.health.checkAdvice
            GlassButton {
                objectName: "checkNowButton"
                controlHeight: 28
                isProminent: true
                enabled: page.health.canCheck
                text: qsTr("Check Now")
                onClicked: page.health.checkNow()
            }
        }
        SettingsDivider {}
        NavigationRow {
            objectName: "recordsRow"
            destination: "calibrationRecords"
            symbol: "list.bullet.clipboard.fill"
            tint: Theme.blue
            title: qsTr("Calibration Records")
            subtitle: page.health.recordCount
            onActivated: (destination) => page.navigate(destination)
        }
    }
}
