import QtQuick
import Aerlo.Activities
import Qt5Compat.GraphicalEffects

// Content the system marks as stale: without colour and at 60 % opacity; unchanged otherwise. The software
// renderer has no shaders, so there it only fades.
Item {
    id: stale
    property bool isStale: false
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height
    opacity: isStale ? 0.6 : 1

    Item {
        id: holder
        anchors.fill: parent
        layer.enabled: stale.isStale && stale.shaders
        layer.effect: Desaturate { desaturation: 1 }
    }
}
