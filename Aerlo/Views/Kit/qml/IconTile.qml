import QtQuick

// A symbol in white on a rounded square filled with a gentle top-to-bottom gradient of the tint.
Rectangle {
    id: tile

    property string symbol
    property color tint: Theme.gray
    property real size: 28

    width: size
    height: size
    radius: size * 0.28
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(tile.tint, 1.12) }
        GradientStop { position: 1; color: Qt.darker(tile.tint, 1.08) }
    }

    Icon {
        anchors.centerIn: parent
        name: tile.symbol
        size: tile.size * 0.6
        color: "white"
    }
}
