import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Aerlo.Kit

// A round glass button in the extra-large size showing only a symbol, with its help text as tooltip and
// accessible name.
T.Button {
    id: button

    property string symbol
    property string helpText

    implicitWidth: implicitHeight
    implicitHeight: Theme.controlHeight("extraLarge")
    hoverEnabled: true
    Accessible.name: helpText

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            name: button.symbol
            size: 18
            color: Theme.label
        }
    }
    background: Rectangle {
        radius: height / 2
        color: button.down ? Theme.quaternaryFill : button.hovered ? Theme.glassHover : Theme.glass
        border.color: Theme.glassEdge
    }

    ToolTip.text: helpText
    ToolTip.visible: hovered
    ToolTip.delay: 700

    FocusRing { controlRadius: button.height / 2 }
}
