import QtQuick
import Aerlo.Kit
import Aerlo.Panel

// The Temperature-mode panel: the target for the chosen source, Auto beside it, a status line and the fans.
// Releasing the slider rounds the target to a whole degree in the display unit and holds it.
Column {
    id: panel

    property var model
    property real edgePadding: Theme.panelPadding
    property real sliderValue: 70
    property bool isDragging: false
    // The fan tiles run to the panel's bottom edge.
    readonly property bool reachesBottom: true
    readonly property var range: PanelLogic.sourceRange(model.temperatureSource)
    // While a calibration owns the fans the target slider does nothing.
    readonly property bool canControl: model.helperStatus === "ready" && !model.isCalibrating

    spacing: 8

    // The stored target of the source; never while the user holds the slider.
    function load() {
        if (!isDragging)
            sliderValue = model.targetTemperature
    }
    function release(editing) {
        isDragging = editing
        if (editing || !canControl)
            return
        sliderValue = model.clampedTargetTemperature(sliderValue)
        model.holdTemperature(sliderValue)
    }

    Component.onCompleted: load()
    // The model may tell the new source before that source's target: both reload.
    Connections {
        target: panel.model
        function onTemperatureSourceChanged() { panel.load() }
        function onTargetTemperatureChanged() { panel.load() }
    }

    PanelText {
        text: PanelLogic.temperatureTitle(panel.model.temperatureSource)
        font.weight: Font.DemiBold
    }

    SliderControls {
        width: panel.width
        // A held target that rests leaves the fans to macOS, but the hold is still the user's choice.
        isAutomatic: !panel.model.isHoldingTemperature && PanelLogic.isAutomatic(panel.model.fans)
        isMax: false
        hasMax: false
        canControl: panel.canControl
        onAutoClicked: panel.model.returnToAuto()

        CapsuleSlider {
            objectName: "temperatureSlider"
            value: panel.sliderValue
            from: panel.range.lower
            to: panel.range.upper
            shownValue: panel.sliderValue
            label: PanelLogic.formatTemperature(panel.sliderValue, panel.model.temperatureUnit)
            marker: PanelLogic.temperatureMark(panel.model.temperatureSource, panel.model.currentTemperature,
                                               panel.model.temperatureUnit)
            isActive: panel.model.isHoldingTemperature || panel.isDragging
            isEnabled: panel.canControl
            // A whole degree as shown: a hundredth of the range is a third of one, which the label never shows.
            keyStep: panel.model.temperatureUnit === "fahrenheit" ? 5 / 9 : 1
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
        text: PanelLogic.temperatureStatus({
            isHoldingTemperature: panel.model.isHoldingTemperature,
            source: panel.model.temperatureSource,
            current: panel.model.currentTemperature,
            target: panel.model.targetTemperature,
            unit: panel.model.temperatureUnit,
            holdStatusText: panel.model.holdStatusText,
            limitSummary: panel.model.limitSummary,
            fans: panel.model.fans,
            holdsNoise: panel.model.holdsNoise
        })
    }

    FanTiles {
        width: panel.width + 2 * panel.edgePadding
        edgePadding: panel.edgePadding
        fans: panel.model.fans
    }
}
