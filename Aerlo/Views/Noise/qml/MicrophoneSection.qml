import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Noise

// The microphone: the verdict of its last check with the button that checks it again, its name and input
// level, and how far a new check reads from the calibration day's.
Column {
    id: section

    required property QtObject presenter

    spacing: 8

    SettingsSection {
        width: section.width
        title: qsTr("Microphone")
        footer: qsTr("The check sets the built-in speakers to %1 for a few seconds, then restores your volume. Noise limits are relative, so changing the input level doesn't change them.")
                .arg(NoiseLogic.percentText(0.5))

        SettingsRow {
            objectName: "checkRow"
            symbol: section.presenter.microphoneVerdict.symbol
            tint: Theme.named(section.presenter.microphoneVerdict.tint)
            title: section.presenter.microphoneVerdict.title
            subtitle: section.presenter.microphoneVerdict.subtitle

            Spinner {
                visible: section.presenter.isCheckingMicrophone
                busy: visible
                width: 18; height: 18
            }
            GlassButton {
                objectName: "checkMicrophoneButton"
                visible: !section.presenter.isCheckingMicrophone
                controlHeight: 28
                text: qsTr("Check Microphone")
                enabled: section.presenter.state !== "measuring"
                onClicked: section.presenter.checkMicrophone()
            }
        }
        SettingsDivider {}
        SettingsRow {
            objectName: "microphoneRow"
            symbol: "mic.fill"
            title: section.presenter.microphoneName
            subtitle: section.presenter.inputLevel
        }
        SettingsDivider { visible: driftRow.visible }
        SettingsRow {
            id: driftRow
            objectName: "sinceCalibratingRow"
            visible: section.presenter.sinceCalibrating.subtitle !== undefined
            symbol: section.presenter.sinceCalibrating.symbol || ""
            tint: Theme.named(section.presenter.sinceCalibrating.tint || "green")
            title: qsTr("Since Calibrating")
            subtitle: section.presenter.sinceCalibrating.subtitle || ""
        }
    }

    Row {
        visible: section.presenter.checkError.length > 0
        spacing: 6
        Icon { name: "exclamationmark.triangle.fill"; color: Theme.orange }
        PanelText {
            width: section.width - 30
            text: section.presenter.checkError
            wrapMode: Text.Wrap
            font.pixelSize: Theme.calloutSize
            color: Theme.orange
        }
    }
}
