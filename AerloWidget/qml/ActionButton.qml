import QtQuick
import Aerlo.Widget

// One quick-action button: its symbol and title on a capsule, filled with the accent colour while its choice
// is what the fans are doing.
Item {
    id: button
    objectName: "actionButton"

    property var item: ({})
    property bool roomy: false
    // Closer around its label, where the widget needs the height.
    property bool slim: false
    signal pressed

    implicitHeight: label.implicitHeight + (slim ? 12 : roomy ? 16 : 18)
    opacity: item.enabled ? 1 : 0.45

    Accessible.role: Accessible.Button
    Accessible.name: item.accessibleName || ""
    Accessible.onPressAction: if (item.enabled) button.pressed()

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.item.selected ? WidgetTheme.accent : WidgetTheme.buttonFill
    }

    Row {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 8)
        spacing: 4

        readonly property color tint: button.item.selected ? "white" : WidgetTheme.label

        SymbolIcon {
            name: button.item.symbol || ""
            size: 12
            color: label.tint
            anchors.verticalCenter: parent.verticalCenter
        }
        WidgetText {
            text: button.item.title || ""
            color: label.tint
            font.pixelSize: 11
            font.weight: Font.Medium
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
            width: Math.min(implicitWidth, label.parent.width - 28)
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    // A mouse area, which keeps the click from the widget's own tap (that brings the app forward), also while the
    // button cannot act: a greyed button, or one greyed for a moment while the app starts, does nothing.
    MouseArea {
        anchors.fill: parent
        onClicked: if (button.item.enabled === true) button.pressed()
    }
}
