import QtQuick

// The orange "Beta" capsule.
Rectangle {
    implicitWidth: label.implicitWidth + 12
    implicitHeight: label.implicitHeight + 2
    radius: height / 2
    color: Qt.rgba(Theme.orange.r, Theme.orange.g, Theme.orange.b, 0.18)

    PanelText {
        id: label
        anchors.centerIn: parent
        text: qsTr("Beta")
        color: Theme.orange
        font.pixelSize: Theme.caption2Size
        font.weight: Font.DemiBold
    }
}
