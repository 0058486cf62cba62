import QtQuick
import Aerlo.Kit
import Aerlo.Noise

// The Noise page: the noise limit, how the calibration stands (calibrate, improve, remove) and the measured
// curve. Before a calibration only the Calibration section shows. Calibrating happens in the calibration
// sheet, which the window presents once the sheet's presenter has opened it.
SettingsPage {
    id: page

    required property QtObject presenter
    readonly property QtObject noise: presenter.noise
    readonly property QtObject sheet: presenter.calibration

    SettingsSection {
        objectName: "noiseLimitSection"
        width: parent.width
        visible: page.noise.isCalibrated
        title: qsTr("Noise Limit")
        footer: qsTr("Applies in every mode: Aerlo never runs the fans louder than this, except Max. Speeds above it are dimmed on the sliders.")
        SettingsRow {
            symbol: "speaker.wave.2.fill"
            tint: Theme.pink
            title: qsTr("Maximum Noise")
            subtitle: qsTr("The loudest the fans may be, above the quietest speed.")
            NoiseLimitPicker {
                objectName: "noiseCapPicker"
                calibration: page.noise.calibration
                selection: page.noise.noiseCap
                onSelected: (value) => page.noise.setNoiseCap(value)
            }
        }
    }

    SettingsSection {
        objectName: "calibrationSection"
        width: parent.width
        title: qsTr("Calibration")
        footer: page.noise.statusFooter
        SettingsRow {
            objectName: "calibrationStatusRow"
            symbol: page.noise.isCalibrated ? "waveform.badge.checkmark" : "waveform.badge.exclamationmark"
            tint: page.noise.isCalibrated ? Theme.green : Theme.orange
            title: page.noise.isCalibrated ? qsTr("Calibrated") : qsTr("Not Calibrated")
            subtitle: page.noise.isCalibrated ? page.noise.summary : qsTr("Measure how loud your fans are at each speed.")
            RowButton {
                objectName: "calibrateButton"
                isProminent: true
                enabled: page.noise.helperReady
                text: page.noise.isCalibrated ? qsTr("Recalibrate") : qsTr("Calibrate")
                onClicked: page.sheet.open("calibration")
            }
        }
        SettingsDivider { visible: page.noise.isCalibrated }
        SettingsRow {
            visible: page.noise.isCalibrated
            symbol: "scope"
            tint: Theme.blue
            title: qsTr("Accuracy")
            subtitle: qsTr("How closely the curve matched speeds it wasn't built from.")
            PanelText {
                objectName: "accuracyValue"
                text: page.noise.accuracy
                color: Theme.secondaryLabel
            }
        }
        SettingsDivider { visible: page.noise.isCalibrated }
        SettingsRow {
            objectName: "improveRow"
            visible: page.noise.isCalibrated
            symbol: "plus.circle.fill"
            tint: Theme.teal
            title: qsTr("Improve Calibration")
            subtitle: page.noise.improveSubtitle
            RowButton {
                objectName: "improveButton"
                enabled: page.noise.helperReady
                text: qsTr("Improve")
                onClicked: page.sheet.open("improvement")
            }
        }
        SettingsDivider { visible: page.noise.isCalibrated }
        SettingsRow {
            visible: page.noise.isCalibrated
            symbol: "trash.fill"
            tint: Theme.red
            title: qsTr("Remove Calibration")
            subtitle: qsTr("Noise mode stays unavailable until you calibrate again. Records stay in Health.")
            RowButton {
                objectName: "removeButton"
                tint: Theme.red
                text: qsTr("Remove")
                onClicked: removeConfirmation.open()
            }
        }
    }

    SettingsSection {
        objectName: "measuredNoiseSection"
        width: parent.width
        visible: page.noise.isCalibrated
        title: qsTr("Measured Noise")
        footer: page.noise.chartFooter
        Item {
            implicitHeight: 218
            NoiseChart {
                objectName: "measuredNoiseChart"
                x: 14; y: 14
                width: parent.width - 28
                height: 190
                calibration: page.noise.calibration
            }
        }
    }

    ConfirmationDialog {
        id: removeConfirmation
        objectName: "removeConfirmation"
        title: qsTr("Remove the noise calibration?")
        message: qsTr("Noise mode and your noise limits stop working until you calibrate again. Your records stay in Health.")
        confirmText: qsTr("Remove")
        onConfirmed: page.noise.removeCalibration()
    }
}
