import QtQuick
import Aerlo.Kit
import Aerlo.Panel

// One fan's row in Speed mode: its name over a slider in RPM between Auto and Max. The slider shows the fan's
// live speed until the user edits it; the choice goes to the model once, when the edit ends, and the lowest
// 2 % of the range means Auto.
Column {
    id: row

    // The fan as the list of fans holds it (a repeated row takes it from its row of the fan list).
    required property var fan
    property var model

    property real sliderValue: 0
    property bool isDragging: false
    readonly property var range: PanelLogic.fanRange(fan)
    // While a calibration owns the fans the rows do nothing.
    readonly property bool canControl: model.helperStatus === "ready" && !model.isCalibrating

    spacing: 8

    function keepInStep() {
        // The user's hand wins over the readings until the edit ends.
        if (!isDragging)
            sliderValue = PanelLogic.fanSliderValue(fan)
    }
    function release(editing) {
        isDragging = editing
        // A fan without a usable range or reading takes no speed from its slider.
        if (editing || !canControl || !PanelLogic.canSetSpeed(fan))
            return
        if (PanelLogic.fanReleaseIsAuto(fan, sliderValue))
            model.setFanAuto(fan.id)
        else
            model.setFanSpeed(fan.id, sliderValue)
    }

    onFanChanged: keepInStep()
    Component.onCompleted: keepInStep()

    PanelText {
        text: PanelLogic.fanDisplayName(row.fan.id)
        font.weight: Font.DemiBold
    }

    SliderControls {
        width: row.width
        isAutomatic: !row.fan.isManual
        isMax: PanelLogic.isAtFullSpeed(row.fan)
        canControl: row.canControl
        onAutoClicked: row.model.setFanAuto(row.fan.id)
        onMaxClicked: row.model.setFanSpeed(row.fan.id, row.fan.maximum)

        CapsuleSlider {
            objectName: "fanSlider"
            value: row.sliderValue
            from: row.range.lower
            to: row.range.upper
            shownValue: PanelLogic.fanShownValue(row.fan, row.isDragging, row.sliderValue)
            rpm: row.fan.actual
            label: PanelLogic.fanRowLabel(row.fan, row.isDragging, row.sliderValue)
            limit: PanelLogic.speedLimitMark(row.model.speedLimit, row.model.isLimitedByFocus, row.model.limitNotes,
                                             row.range.lower, row.range.upper)
            isActive: row.fan.isManual
            isEnabled: row.canControl && PanelLogic.canSetSpeed(row.fan)
            onEdited: (newValue) => row.sliderValue = newValue
            onEditingChanged: (editing) => row.release(editing)
        }
    }
}
