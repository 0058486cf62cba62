import QtQuick
import Qt5Compat.GraphicalEffects

// Content the system marks as stale: without colour and at 60 % opacity; unchanged otherwise.
Item {
    id: stale
    property bool isStale: false
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    opacity: isStale ? 0.6 : 1

    Item {
        id: holder
        anchors.fill: parent
        layer.enabled: stale.isStale
        layer.effect: Desaturate { desaturation: 1 }
    }
}
