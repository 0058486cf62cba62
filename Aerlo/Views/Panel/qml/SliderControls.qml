import QtQuick
import Aerlo.Kit
import QtQuick.Layouts

// A slider framed by glass buttons: Auto before it and, when the host offers one, Max after it.
// The slider goes in as the child; it keeps its own enabled state so that its marks still explain themselves.
RowLayout {
    id: controls

    property bool isAutomatic: false
    property bool isMax: false
    property bool canControl: true
    // Auto alone may stay open, as while the helper is silent: the model keeps it until the helper answers.
    property bool canReturnToAuto: canControl
    property bool hasMax: true
    default property alias slider: holder.data

    signal autoClicked()
    signal maxClicked()

    spacing: 8

    GlassButton {
        objectName: "autoButton"
        text: qsTr("Auto")
        enabled: controls.canReturnToAuto
        isProminent: controls.isAutomatic
        helpText: qsTr("Let macOS control the speed")
        onClicked: controls.autoClicked()
    }

    Item {
        id: holder
        Layout.fillWidth: true
        implicitHeight: 40
        onChildrenChanged: { for (let i = 0; i < children.length; ++i) children[i].width = Qt.binding(() => holder.width) }
    }

    GlassButton {
        objectName: "maxButton"
        visible: controls.hasMax
        enabled: controls.canControl
        text: qsTr("Max")
        isProminent: controls.isMax
        helpText: qsTr("Run at full speed")
        onClicked: controls.maxClicked()
    }
}
