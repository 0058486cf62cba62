import QtQuick
import Aerlo.Kit

// The rounded card of the preferences page; its rows bring their own padding.
Rectangle {
    default property alias content: column.data

    implicitHeight: column.implicitHeight
    radius: 16
    color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                   Theme.quaternaryFill.a * 0.5)

    Column {
        id: column
        width: parent.width
    }
}
