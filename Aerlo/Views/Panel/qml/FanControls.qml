import QtQuick
import Aerlo.Kit
import Aerlo.Panel

// The Speed-mode panel: with two or more fans the All Fans row, and the individual rows on a tinted band while
// expanded; with one fan its row alone. Whether the rows are expanded is read from the settings each time the
// panel is made and written back on every change.
Column {
    id: panel

    property var model
    // The panel's padding, which the band reaches past to the panel's edges.
    property real edgePadding: Theme.panelPadding
    property bool showIndividual: false
    // The band of individual rows runs to the panel's bottom edge.
    readonly property bool reachesBottom: band.visible

    spacing: 16
    Component.onCompleted: showIndividual = model.showIndividualFans
    onShowIndividualChanged: model.showIndividualFans = showIndividual

    // Rows keyed by fan, so a fan update changes a row rather than making a new one under a drag.
    FanListModel {
        id: fanList
        fans: panel.model.fans
    }

    Repeater {
        model: fanList.count < 2 ? fanList : null
        FanRow {
            width: panel.width
            model: panel.model
        }
    }

    AllFansRow {
        visible: panel.model.fans.length >= 2
        width: panel.width
        model: panel.model
        showIndividual: panel.showIndividual
        onShowIndividualToggled: (show) => panel.showIndividual = show
    }

    Rectangle {
        id: band
        objectName: "individualFans"
        visible: panel.model.fans.length >= 2 && panel.showIndividual
        x: -panel.edgePadding
        width: panel.width + 2 * panel.edgePadding
        height: rows.implicitHeight + 32
        color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                       Theme.quaternaryFill.a * 0.5)

        Column {
            id: rows
            x: 16
            y: 16
            width: band.width - 32
            spacing: 16
            Repeater {
                model: band.visible ? fanList : null
                FanRow {
                    width: rows.width
                    model: panel.model
                }
            }
        }
    }
}
