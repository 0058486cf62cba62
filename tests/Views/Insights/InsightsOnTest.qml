import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Settings

// The Settings view in a window, for the learning pages: tall enough that a page shows whole in its picture.
ApplicationWindow {
    id: window

    required property QtObject presenter

    width: 700
    height: 460
    visible: true
    color: Theme.windowBackground

    function setDark(dark) { Theme.dark = dark }

    SettingsView {
        objectName: "view"
        anchors.fill: parent
        presenter: window.presenter
        appIcon: Qt.resolvedUrl("../../../Aerlo/App/icons/aerlo.svg")
        language: QtObject {
            property var choices: []
            property string current: "system"
            function apply(code) {}
            function relaunch() {}
        }
    }
}
