import QtQuick
import QtQuick.Controls
import Aerlo.Widget

// The widget's right-click menu: its size, and quitting. Loaded at the first right click, so an untouched
// widget never loads the controls module.
Menu {
    id: menu
    objectName: "familyMenu"

    required property var presenter
    font.family: WidgetTheme.fontFamily

    Repeater {
        model: [["small", qsTr("Small")], ["medium", qsTr("Medium")], ["large", qsTr("Large")]]
        MenuItem {
            required property var modelData
            objectName: "family_" + modelData[0]
            text: modelData[1]
            checkable: true
            checked: menu.presenter.family === modelData[0]
            onTriggered: menu.presenter.family = modelData[0]
        }
    }
    MenuSeparator {}
    MenuItem { objectName: "quitWidget"; text: qsTr("Quit Widget"); onTriggered: Qt.quit() }
}
