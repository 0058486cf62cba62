import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit

// The frame of the app's self-sizing sheets: a header bar with the tile, title and subtitle, the scrolling
// content and a footer bar of buttons. Exactly `sheetWidth` wide; `sheetHeight` when given, otherwise as tall
// as header, content and footer need, at most `maximumHeight`. Escape closes it unless its `closePolicy` says
// otherwise.
Sheet {
    id: sheet

    property string symbol
    property color tint: Theme.blue
    property string title
    property string subtitle
    property real sheetWidth: 500
    property real maximumHeight: 620
    property var sheetHeight: undefined
    default property alias content: column.data
    property alias footer: footerRow.data

    property real measuredContentHeight: 300
    property real measuredHeaderHeight: 80
    property real measuredFooterHeight: 70
    readonly property real wantedHeight: sheetHeight !== undefined && sheetHeight !== null
                                         ? sheetHeight
                                         : Math.min(maximumHeight, measuredHeaderHeight + measuredContentHeight + measuredFooterHeight)
    // The height moves to a new wanted one with a spring.
    property real shownHeight: wantedHeight
    Behavior on shownHeight { SpringAnimation { spring: 4; damping: 1 } }

    sheetSize: Qt.size(sheetWidth, shownHeight)
    windowTitle: title
    closesOnEscape: true

    contentItem: Item {
        Flickable {
            id: scroller
            objectName: "sheetScroll"
            anchors.fill: parent
            anchors.topMargin: header.height
            anchors.bottomMargin: footerBar.height
            clip: true
            contentWidth: width
            contentHeight: column.implicitHeight + 48
            // Bounces only when there is something to scroll.
            interactive: contentHeight > height
            boundsBehavior: Flickable.DragAndOvershootBounds
            ScrollBar.vertical: ScrollBar {}
            FocusScroller { flickable: scroller; within: column }

            ColumnLayout {
                id: column
                x: 24
                y: 24
                width: scroller.width - 48
                spacing: 28
                onImplicitHeightChanged: sheet.measuredContentHeight = implicitHeight + 48
                Component.onCompleted: sheet.measuredContentHeight = implicitHeight + 48
            }
        }

        Rectangle {
            id: header
            width: parent.width
            height: headerRow.implicitHeight + 36
            color: "transparent"
            onHeightChanged: sheet.measuredHeaderHeight = height
            RowLayout {
                id: headerRow
                x: 24
                y: 18
                width: parent.width - 48
                spacing: 14
                IconTile {
                    symbol: sheet.symbol
                    tint: sheet.tint
                    size: 40
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    PanelText {
                        objectName: "sheetTitle"
                        text: sheet.title
                        font.pixelSize: Theme.title3Size
                        font.weight: Font.DemiBold
                    }
                    PanelText {
                        Layout.fillWidth: true
                        text: sheet.subtitle
                        wrapMode: Text.Wrap
                        color: Theme.secondaryLabel
                        font.pixelSize: Theme.calloutSize
                    }
                }
            }
        }

        Item {
            id: footerBar
            anchors.bottom: parent.bottom
            width: parent.width
            height: footerRow.implicitHeight + 28
            onHeightChanged: sheet.measuredFooterHeight = height
            RowLayout {
                id: footerRow
                x: 24
                y: 14
                width: parent.width - 48
                spacing: 10
            }
        }
    }
}
