import QtQuick
import Aerlo.Kit
import QtQuick.Templates as T

// The app's menu: the popover's colours, entries in the app's type with their shortcuts, as wide as the widest
// entry.
T.Menu {
    id: menu

    padding: 5
    implicitWidth: Math.max(200, contentItem.contentItem ? list.widest + leftPadding + rightPadding : 0)
    implicitHeight: contentItem.implicitHeight + topPadding + bottomPadding
    delegate: AppMenuItem {}

    contentItem: ListView {
        id: list
        // The widest entry, so that no title or shortcut is cut.
        readonly property real widest: {
            let w = 0
            for (let i = 0; i < count; ++i) {
                const entry = menu.itemAt(i)
                if (entry && entry.visible)
                    w = Math.max(w, entry.implicitWidth)
            }
            return w
        }
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: false
        clip: true
    }

    background: Rectangle {
        radius: Theme.menuRadius
        color: Theme.popoverBackground
        border.color: Theme.glassEdge
    }
}
