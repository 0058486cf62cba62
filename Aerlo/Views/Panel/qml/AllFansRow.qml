import QtQuick
import Aerlo.Kit
import Aerlo.Panel
import QtQuick.Controls

// The row that sets every fan at once, as a share of each fan's own range, with the disclosure button for the
// individual rows. Applies on release; the lowest 2 % means Auto.
Column {
    id: row

    property var model
    property bool showIndividual: false

    property real sliderValue: 0
    property bool isDragging: false
    readonly property var fans: model.fans
    // While a calibration owns the fans the rows do nothing.
    readonly property bool canControl: model.helperStatus === "ready" && !model.isCalibrating

    signal showIndividualToggled(bool show)

    spacing: 8

    function keepInStep() {
        if (!isDragging)
            sliderValue = PanelLogic.commonFraction(fans)
    }
    function release(editing) {
        isDragging = editing
        if (editing || !canControl)
            return
        if (PanelLogic.allFansReleaseIsAuto(sliderValue))
            model.returnToAuto()
        else
            model.setAllFans(sliderValue)
    }

    onFansChanged: keepInStep()
    Component.onCompleted: keepInStep()

    Row {
        spacing: 8

        PanelText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("All Fans")
            font.weight: Font.DemiBold
        }
        GlassButton {
            objectName: "disclosure"
            anchors.verticalCenter: parent.verticalCenter
            isCircle: true
            controlSize: "large"
            helpText: row.showIndividual ? qsTr("Hide individual fans") : qsTr("Control fans individually")
            contentItem: Item {
                Icon {
                    objectName: "chevron"
                    anchors.centerIn: parent
                    name: "chevron.down"
                    size: 18
                    rotation: row.showIndividual ? 180 : 0
                    Behavior on rotation { NumberAnimation { duration: 220; easing.type: Easing.OutCubic } }
                }
            }
            onClicked: row.showIndividualToggled(!row.showIndividual)
        }
    }

    SliderControls {
        width: row.width
        isAutomatic: PanelLogic.isAutomatic(row.fans)
        isMax: PanelLogic.allAtFullSpeed(row.fans)
        canControl: row.canControl
        canReturnToAuto: row.canControl || (row.model.helperStatus === "notResponding" && !row.model.isCalibrating)
        onAutoClicked: row.model.returnToAuto()
        onMaxClicked: row.model.setAllFans(1.0)

        CapsuleSlider {
            objectName: "allFansSlider"
            value: row.sliderValue
            from: 0
            to: 1
            shownValue: row.isDragging ? row.sliderValue : PanelLogic.commonFraction(row.fans)
            rpm: PanelLogic.meanSpeed(row.fans)
            label: PanelLogic.allFansLabel(row.fans, row.isDragging, row.sliderValue)
            limit: PanelLogic.speedLimitMark(row.model.speedLimit, row.model.isLimitedByFocus, row.model.limitNotes, 0, 1)
            isActive: PanelLogic.allManual(row.fans)
            isEnabled: row.canControl
            onEdited: (newValue) => row.sliderValue = newValue
            onEditingChanged: (editing) => row.release(editing)
        }
    }
}
