import QtQuick
import Aerlo.Kit
import Aerlo.Panel
import QtQuick.Controls

// The Noise-mode panel: before a calibration, the prompt that leads to one; after it, the target noise in dB
// above the quietest level with the estimated noise and the limit in force marked on the slider, a status line
// and the fans. Releasing at zero returns the fans to Auto.
Item {
    id: panel

    property var model
    property real edgePadding: Theme.panelPadding
    property real sliderValue: 3
    property bool isDragging: false
    readonly property bool reachesBottom: model.hasNoiseCalibration
    readonly property bool canControl: model.helperStatus === "ready" && !model.isCalibrating

    implicitHeight: model.hasNoiseCalibration ? controls.implicitHeight : prompt.implicitHeight

    function release(editing) {
        isDragging = editing
        if (editing || !canControl)
            return
        if (PanelLogic.noiseReleaseIsAuto(sliderValue)) {
            model.returnToAuto()
            sliderValue = 0
        } else {
            model.setNoiseTarget(PanelLogic.wholeDecibels(sliderValue))
            sliderValue = model.noiseTarget
        }
    }

    Notice {
        id: prompt
        objectName: "calibrationPrompt"
        visible: !panel.model.hasNoiseCalibration
        width: panel.width
        symbol: "waveform"
        title: qsTr("Calibrate Noise Mode")
        message: qsTr("Aerlo measures how loud your fans are at each speed once, then keeps them under the level you choose.")
        buttonText: qsTr("Calibrate")
        onClicked: panel.model.openNoiseSettings()
    }

    Loader {
        id: controls
        width: panel.width
        active: panel.model.hasNoiseCalibration
        visible: active
        sourceComponent: Column {
            spacing: 8
            Component.onCompleted: panel.sliderValue = panel.model.noiseTarget

            PanelText {
                text: qsTr("Target Noise")
                font.weight: Font.DemiBold
            }

            SliderControls {
                width: panel.width
                isAutomatic: PanelLogic.isAutomatic(panel.model.fans)
                isMax: false
                hasMax: false
                canControl: panel.canControl
                onAutoClicked: panel.model.returnToAuto()

                CapsuleSlider {
                    objectName: "noiseSlider"
                    value: panel.sliderValue
                    from: 0
                    to: PanelLogic.noiseSliderUpper(panel.model.noiseRange)
                    shownValue: PanelLogic.noiseShownValue(panel.isDragging, panel.sliderValue, panel.model.holdsNoise,
                                                           panel.model.noiseTarget, panel.model.noiseCeiling)
                    rpm: PanelLogic.meanSpeed(panel.model.fans)
                    label: PanelLogic.noiseLabel(panel.sliderValue, panel.isDragging, panel.model.holdsNoise,
                                                 panel.model.noiseTarget, panel.model.noiseCeiling)
                    marker: PanelLogic.noiseReadingMark(panel.model.currentNoiseLevel)
                    limit: PanelLogic.noiseLimitMark(panel.model.noiseCeiling, panel.model.noiseCeilingByFocus,
                                                     panel.model.limitNotes)
                    isActive: panel.model.holdsNoise || panel.isDragging
                    isEnabled: panel.canControl
                    onEdited: (newValue) => panel.sliderValue = newValue
                    onEditingChanged: (editing) => panel.release(editing)
                }
            }

            PanelText {
                objectName: "status"
                width: panel.width
                wrapMode: Text.Wrap
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
                text: PanelLogic.noiseStatus({
                    isCalibrating: panel.model.isCalibrating,
                    holdsNoise: panel.model.holdsNoise,
                    noiseTarget: panel.model.noiseTarget,
                    ceiling: panel.model.noiseCeiling,
                    current: panel.model.currentNoiseLevel,
                    limitSummary: panel.model.limitSummary,
                    fans: panel.model.fans,
                    isHoldingTemperature: panel.model.isHoldingTemperature
                })
            }

            FanTiles {
                width: panel.width + 2 * panel.edgePadding
                edgePadding: panel.edgePadding
                fans: panel.model.fans
            }
        }
    }
}
