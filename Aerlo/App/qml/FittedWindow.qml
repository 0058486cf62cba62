import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// A window exactly `fittedWidth` by `fittedHeight`, which its content sets, and kept whole in its screen's work
// area, also as its content grows (`KitLogic.keepInWorkArea`). A window manager holds a window to the size limits
// it was last given, so the limits move with the content: widened before each resize and narrowed to the new size
// after it. Limits bound to the window's own size would keep whatever size the window first had.
ApplicationWindow {
    id: window

    property int fittedWidth: 0
    property int fittedHeight: 0

    onFittedWidthChanged: fit()
    onFittedHeightChanged: fit()
    Component.onCompleted: {
        KitLogic.keepInWorkArea(window)
        fit()
    }

    function fit() {
        if (fittedWidth <= 0 || fittedHeight <= 0)
            return
        minimumWidth = Math.min(minimumWidth, fittedWidth)
        minimumHeight = Math.min(minimumHeight, fittedHeight)
        maximumWidth = Math.max(maximumWidth, fittedWidth)
        maximumHeight = Math.max(maximumHeight, fittedHeight)
        width = fittedWidth
        height = fittedHeight
        minimumWidth = fittedWidth
        minimumHeight = fittedHeight
        maximumWidth = fittedWidth
        maximumHeight = fittedHeight
    }
}
