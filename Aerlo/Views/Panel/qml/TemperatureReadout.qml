import QtQuick
import Aerlo.Kit
import Aerlo.Panel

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
        HelpTip {
            objectName: "focusNote"
            visible: readout.model.isFocusRuleActive && iconHover.hovered
            text: PanelLogic.focusNote(readout.model.focusSpeedLimit)
        }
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
        HelpTip {
            visible: textHover.hovered
            text: PanelLogic.readoutTooltip(readout.model.temperatureSource)
        }
    }
}
