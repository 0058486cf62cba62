import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// The island: a black pill with the activity's glyph and compact figure (only the glyph when `minimal`), opening
// into its expanded regions while `expanded`. The keyline takes the activity's tint.
Rectangle {
    id: island
    property var attributes
    property var state
    property bool isStale: false
    property bool minimal: false
    property bool expanded: false

    readonly property color tint: Shapes.activityTint(state, attributes.kind)

    // Its size while closed, also while it is open.
    readonly property real closedWidth: minimal ? 37 : Math.max(160, compactRow.implicitWidth + 28)
    readonly property real closedHeight: 37

    implicitWidth: expanded ? 408 : closedWidth
    implicitHeight: expanded ? expandedContent.implicitHeight + 18 + 24 : closedHeight
    radius: expanded ? 36 : height / 2
    color: "black"
    border.width: 1.5
    border.color: ActivityLook.faded(tint, 0.8)

    RowLayout {
        id: compactRow
        visible: !island.expanded
        anchors.fill: parent
        anchors.leftMargin: island.minimal ? 7 : 12
        anchors.rightMargin: island.minimal ? 7 : 14
        Stale { isStale: island.isStale; implicitWidth: 23; implicitHeight: 23
                ActivityGlyph { attributes: island.attributes; state: island.state; size: 23 } }
        Item { Layout.fillWidth: true; visible: !island.minimal }
        Stale {
            visible: !island.minimal
            isStale: island.isStale
            implicitWidth: compact.implicitWidth
            implicitHeight: compact.implicitHeight
            ActivityCompactValue { id: compact; attributes: island.attributes; state: island.state }
        }
    }
    // Made only while open: the expanded regions cost nothing while the island is compact.
    Loader {
        id: expandedContent
        active: island.expanded
        visible: active
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 26
        anchors.rightMargin: 26
        anchors.topMargin: 18
        sourceComponent: ColumnLayout {
            spacing: 0
            // The figure shrinks into the room the title leaves it; the title takes the rest. The title keeps its
            // one-line width where that leaves the figure half its size, else takes up to 0.6 of the row for two
            // lines, and more where its longest word needs it while the figure can still shrink.
            Item {
                id: topRow
                objectName: "islandTitleRow"
                readonly property real spacing: 5
                readonly property real besideHalfFigure:
                    width - spacing - (island.state.value !== undefined ? 0.5 * figure.fullWidth : 0)
                readonly property real titleWidth: islandTitle.idealWidth <= besideHalfFigure ? islandTitle.idealWidth
                    : Math.max(Math.min(islandTitle.idealWidth, 0.6 * width),
                               Math.min(islandTitle.longestWordWidth, besideHalfFigure))
                Layout.fillWidth: true
                implicitHeight: Math.max(42, islandTitle.height)
                Stale { isStale: island.isStale; anchors.left: parent.left; anchors.right: figureBox.left
                        anchors.rightMargin: topRow.spacing; height: parent.height
                        IslandTitle { id: islandTitle; attributes: island.attributes; state: island.state
                                      width: parent.width; anchors.verticalCenter: parent.verticalCenter } }
                Stale { id: figureBox; isStale: island.isStale; anchors.right: parent.right
                        width: figure.implicitWidth; height: parent.height
                        IslandFigure { id: figure; attributes: island.attributes; state: island.state
                                       room: topRow.width - topRow.spacing - topRow.titleWidth
                                       anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter } }
            }
            Stale {
                isStale: island.isStale
                Layout.fillWidth: true
                implicitHeight: islandBody.implicitHeight
                IslandBody { id: islandBody; attributes: island.attributes; state: island.state; width: parent.width }
            }
        }
    }
    signal openRequested
    TapHandler { onTapped: island.openRequested() }
}
