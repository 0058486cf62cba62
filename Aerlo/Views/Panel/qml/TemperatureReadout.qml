import QtQuick
import Aerlo.Kit
import Aerlo.Panel
import QtQuick.Controls

// The chosen source's temperature with its icon: a moon while a Focus rule is active, a thermometer
// otherwise. Red from 90 °C on the CPU, whichever source it shows.
Row {
    id: readout

    property var model
    readonly property color tint: PanelLogic.isHot(model.cpuTemperature) ? Theme.red : Theme.secondaryLabel

    spacing: 4

    Item {
        width: 16
        height: 16
        anchors.verticalCenter: parent.verticalCenter
        Icon {
            anchors.centerIn: parent
            name: readout.model.isFocusRuleActive ? "moon.fill" : "thermometer.medium"
            size: 15
            color: readout.model.isFocusRuleActive ? Theme.indigo : readout.tint
        }
        HoverHandler { id: iconHover }
        ToolTip.visible: readout.model.isFocusRuleActive && iconHover.hovered
        ToolTip.text: PanelLogic.focusNote(readout.model.focusSpeedLimit)
        ToolTip.delay: 500
    }

    PanelText {
        objectName: "readoutText"
        anchors.verticalCenter: parent.verticalCenter
        text: PanelLogic.readoutText(readout.model.temperatureSource, readout.model.currentTemperature,
                                     readout.model.temperatureUnit)
        color: readout.tint
        font.pixelSize: Theme.bodySize
        font.weight: Font.Medium
        HoverHandler { id: textHover }
        ToolTip.visible: textHover.hovered
        ToolTip.text: PanelLogic.readoutTooltip(readout.model.temperatureSource)
        ToolTip.delay: 500
    }
}
