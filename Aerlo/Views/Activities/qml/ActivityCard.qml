import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// A live activity as a card: over its wash, the cooling picture, or the title, header, corner figure and
// picture. Stale content turns grey; the wash keeps its colour.
Item {
    id: card
    property var attributes
    property var state
    property bool isStale: false
    // The corners' radius, which a window holding the card cuts its shape to.
    readonly property real radius: 18

    readonly property bool coolingPicture: attributes.kind === "cooling" && !!state.cooling

    implicitWidth: 380
    implicitHeight: content.implicitHeight + 32

    ActivityWash { anchors.fill: parent; kind: card.attributes.kind; radius: card.radius }
    Stale {
        id: content
        isStale: card.isStale
        anchors.fill: parent
        anchors.margins: 16
        implicitHeight: coolingLoader.active ? coolingLoader.implicitHeight : plain.implicitHeight

        Loader {
            id: coolingLoader
            active: card.coolingPicture
            width: parent.width
            sourceComponent: CoolingPicture {
                attributes: card.attributes
                state: card.state
                cooling: card.state.cooling
                gaugeWidth: 138
            }
        }
        ColumnLayout {
            id: plain
            visible: !card.coolingPicture
            width: parent.width
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 3
                    ActivityTitle { attributes: card.attributes; state: card.state }
                    ActivityHeader { state: card.state; kind: card.attributes.kind; Layout.fillWidth: true }
                }
                FanRings {
                    visible: card.state.phase === "running" && !!card.state.health
                    health: card.state.health || ({ fans: [] })
                    size: 42
                    Layout.alignment: Qt.AlignTop
                }
                ActivityCorner {
                    visible: !(card.state.phase === "running" && !!card.state.health) && card.state.value !== undefined
                    state: card.state
                    Layout.alignment: Qt.AlignTop
                }
            }
            ActivityPicture {
                attributes: card.attributes
                state: card.state
                Layout.fillWidth: true
                Layout.topMargin: 8
            }
        }
    }
    signal openRequested
    TapHandler { onTapped: card.openRequested() }
}
