import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Settings

// The Settings view in a window of its own size, with a language choice that only records, and a detail sheet
// listing sensor keys.
ApplicationWindow {
    id: window

    required property QtObject presenter
    property var detailLines: []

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
            objectName: "language"
            property var choices: [{ code: "system", name: "Same as System" }, { code: "en-US", name: "English (US)" },
                                   { code: "de", name: "Deutsch" }]
            property string current: "system"
            property var applied: []
            function apply(code) { applied = applied.concat([code]) }
            function relaunch() {}
        }
    }

    DetailSheet {
        objectName: "detailSheet"
        title: "Sensor Keys"
        subtitle: "The keys Aerlo reads on this computer, by what they measure."
        leading: RowButton {
            text: "Copy"
            controlSize: "large"
        }
        Text {
            text: window.detailLines.join("\n")
            color: Theme.label
            font.family: "monospace"
            font.pixelSize: Theme.bodySize
        }
    }
}
