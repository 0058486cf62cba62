import QtQuick
import Aerlo.Activities
import Qt5Compat.GraphicalEffects

// Content the system marks as stale: without colour and at 60 % opacity; unchanged otherwise. With shaders
// a desaturating effect greys it; the software renderer, which has none, draws the content into a layer of
// its own and greys that layer's pixels (GreyOver, drawn last in it), so the wash behind keeps its colour.
Item {
    id: stale
    property bool isStale: false
    readonly property bool shaders: GraphicsInfo.api !== GraphicsInfo.Software && GraphicsInfo.api !== GraphicsInfo.Unknown
    default property alias content: inner.data

    implicitWidth: inner.childrenRect.width
    implicitHeight: inner.childrenRect.height
    opacity: isStale ? 0.6 : 1

    Item {
        id: holder
        anchors.fill: parent
        layer.enabled: stale.isStale
        layer.effect: stale.shaders ? desaturate : null

        Item {
            id: inner
            anchors.fill: parent
        }
        GreyOver {
            anchors.fill: parent
            visible: stale.isStale && !stale.shaders
        }
    }

    Component {
        id: desaturate
        Desaturate { desaturation: 1 }
    }
}
