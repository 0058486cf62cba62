import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Noise

// A run under way: its stage and progress, what it is doing now with the live level, and the speeds measured
// so far on the live chart.
Column {
    id: progressView

    required property QtObject presenter
    readonly property var activityRow: NoiseLogic.activityRow(presenter.activity, presenter.fanRPMs)

    spacing: 28

    SettingsSection {
        width: progressView.width
        title: qsTr("Calibrating")
        Column {
            padding: 14
            spacing: 12
            Column {
                spacing: 2
                PanelText {
                    objectName: "stageTitle"
                    text: NoiseLogic.stageTitle(progressView.presenter.stage)
                }
                PanelText {
                    objectName: "progressLine"
                    text: NoiseLogic.progressLine(progressView.presenter.progress, progressView.presenter.remainingSeconds)
                    font.pixelSize: Theme.captionSize
                    color: Theme.secondaryLabel
                }
            }
            CapsuleProgress {
                objectName: "progressBar"
                width: progressView.width - 28
                value: progressView.presenter.progress
            }
        }
    }

    SettingsSection {
        width: progressView.width
        title: qsTr("Now")
        SettingsRow {
            objectName: "activityRow"
            symbol: progressView.activityRow.symbol
            tint: Theme.named(progressView.activityRow.tint)
            title: NoiseLogic.activityLine(progressView.presenter.activity, progressView.presenter.currentFraction)
            subtitle: progressView.activityRow.subtitle
            PanelText {
                visible: progressView.presenter.activity.kind === "listening"
                text: NoiseLogic.takesText(progressView.presenter.takes)
                font.pixelSize: Theme.captionSize
                color: Theme.secondaryLabel
            }
            Spinner {
                visible: progressView.presenter.activity.kind !== "listening"
                busy: visible
                width: 18; height: 18
            }
        }
        SettingsDivider {}
        Item {
            implicitHeight: meter.implicitHeight + 24
            LevelMeter {
                id: meter
                x: 14; y: 12
                width: parent.width - 28
                level: progressView.presenter.liveLevel
                isClipping: progressView.presenter.isClipping
            }
        }
        SettingsDivider { visible: progressView.presenter.note.length > 0 }
        SettingsRow {
            visible: progressView.presenter.note.length > 0
            symbol: "info.circle.fill"
            title: qsTr("Note")
            subtitle: progressView.presenter.note
        }
    }

    SettingsSection {
        width: progressView.width
        title: qsTr("Measured So Far")
        Item {
            implicitHeight: 228
            NoiseChart {
                objectName: "liveChart"
                x: 14; y: 14
                width: parent.width - 28
                height: 200
                live: progressView.presenter.livePoints
                currentRPM: progressView.presenter.currentRPM
                maxRPM: progressView.presenter.maxRPM
            }
        }
    }
}
