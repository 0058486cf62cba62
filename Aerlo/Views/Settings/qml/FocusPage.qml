import QtQuick
import Aerlo.Kit

// The Focus page: whether Aerlo may see a Focus and whether one is on, the switch for the Focus rule and, while
// it is on, the limits it sets. The rule keeps its limits while it is off.
SettingsPage {
    id: page

    required property QtObject presenter
    readonly property QtObject rule: presenter.focus

    SettingsSection {
        width: parent.width
        title: qsTr("Status")
        SettingsRow {
            objectName: "focusStatusRow"
            symbol: page.rule.isFocused ? "moon.fill" : "moon"
            tint: Theme.indigo
            title: qsTr("Current Focus")
            subtitle: page.rule.statusSubtitle
            Item {
                implicitWidth: page.rule.access === "notDetermined" ? allow.implicitWidth : value.implicitWidth
                implicitHeight: Math.max(allow.implicitHeight, value.implicitHeight)
                GlassButton {
                    id: allow
                    objectName: "allowFocusButton"
                    visible: page.rule.access === "notDetermined"
                    controlHeight: 28
                    text: qsTr("Allow")
                    onClicked: page.rule.requestAccess()
                }
                PanelText {
                    id: value
                    objectName: "focusStatusValue"
                    visible: !allow.visible
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.rule.statusValue
                    font.pixelSize: Theme.bodySize
                    color: page.rule.access === "denied" ? Theme.orange
                                                          : page.rule.isFocused ? Theme.indigo : Theme.secondaryLabel
                }
            }
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Focus Rules")
        footer: page.rule.rulesFooter
        SettingsRow {
            symbol: "slider.horizontal.below.square.and.square.filled"
            tint: Theme.indigo
            title: qsTr("Adjust Fans During Focus")
            subtitle: qsTr("Applies whenever any Focus is on.")
            ModelSwitch {
                objectName: "focusRuleSwitch"
                Accessible.name: qsTr("Adjust Fans During Focus")
                value: page.rule.isEnabled
                onFlipped: (on) => page.rule.isEnabled = on
            }
        }
    }

    SettingsSection {
        objectName: "focusSpeedSection"
        width: parent.width
        visible: page.rule.isEnabled
        title: qsTr("Speed")
        footer: qsTr("Applies in every mode while a Focus is on, except Max.")
        SettingsRow {
            symbol: "gauge.with.dots.needle.33percent"
            tint: Theme.blue
            title: qsTr("Fan Speed Limit")
            subtitle: qsTr("The fastest Aerlo runs the fans.")
            ChoiceBox {
                objectName: "focusSpeedPicker"
                Accessible.name: qsTr("Fan Speed Limit")
                model: page.rule.speedOptions
                currentIndex: page.rule.speedIndex
                onActivated: (index) => page.rule.speedIndex = index
            }
        }
    }

    SettingsSection {
        objectName: "focusTemperatureSection"
        width: parent.width
        visible: page.rule.isEnabled
        title: qsTr("Temperature")
        footer: qsTr("Used instead of your usual responsiveness while a Focus is on.")
        SettingsRow {
            symbol: "gauge.with.dots.needle.50percent"
            tint: Theme.orange
            title: qsTr("Responsiveness")
            subtitle: qsTr("How quickly fan speed follows the temperature.")
            SegmentedPicker {
                objectName: "focusResponsivenessPicker"
                Accessible.name: qsTr("Responsiveness")
                options: page.presenter.temperatureMode.responsivenessOptions
                currentIndex: page.rule.responsiveness
                onChosen: (index) => page.rule.responsiveness = index
            }
        }
    }

    SettingsSection {
        objectName: "focusNoiseSection"
        width: parent.width
        visible: page.rule.isEnabled
        title: qsTr("Noise")
        footer: page.rule.noiseFooter
        SettingsRow {
            symbol: "waveform"
            tint: Theme.pink
            title: qsTr("Noise Limit")
            subtitle: qsTr("The loudest the fans may be, above the quietest speed.")
            Item {
                implicitWidth: page.rule.isCalibrated ? noisePicker.implicitWidth : calibrate.implicitWidth
                implicitHeight: Math.max(noisePicker.implicitHeight, calibrate.implicitHeight)
                GlassButton {
                    id: calibrate
                    objectName: "focusCalibrateButton"
                    visible: !page.rule.isCalibrated
                    controlHeight: 28
                    text: qsTr("Calibrate")
                    onClicked: page.rule.calibrate()
                }
                NoiseLimitPicker {
                    id: noisePicker
                    objectName: "focusNoisePicker"
                    visible: page.rule.isCalibrated
                    calibration: page.rule.calibration
                    selection: page.rule.noiseLimit
                    onSelected: (value) => page.rule.setNoiseLimit(value)
                }
            }
        }
    }
}
