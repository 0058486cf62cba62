import QtQuick
import Aerlo.Kit
import Aerlo.Panel

// The main panel over the real app model, in the window's form (toolbar above it) or the menu-bar form.
Window {
    id: window

    required property QtObject panelModel
    required property bool isMenuBar

    width: content.width
    height: column.implicitHeight
    color: isMenuBar ? Theme.panelBackground : Theme.windowBackground
    visible: true

    Column {
        id: column
        PanelToolbar {
            visible: !window.isMenuBar
            width: content.width
            model: window.panelModel
        }
        ContentView {
            id: content
            model: window.panelModel
            isMenuBar: window.isMenuBar
        }
    }
}
