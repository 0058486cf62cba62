import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The app's language: a menu of "Same as System" and the languages in their own names. A new choice is stored at
// once and applies from the next start, which the restart row offers while the choice differs from the language
// the section started with.
SettingsSection {
    id: section

    property QtObject language
    // Both set once, when the section is made; the menu changes `choice` from then on.
    property string choice
    property string launchedWith
    readonly property var choices: language ? language.choices : []

    title: qsTr("Language")
    footer: qsTr("Widgets use the same language as Aerlo.")

    Component.onCompleted: {
        choice = language ? language.current : "system"
        launchedWith = choice
    }

    SettingsRow {
        symbol: "globe"
        tint: Theme.blue
        title: qsTr("App Language")
        ChoiceBox {
            id: picker
            objectName: "languagePicker"
            Accessible.name: qsTr("App Language")
            model: section.choices
            textRole: "name"
            valueRole: "code"
            currentIndex: section.choices.findIndex(item => item.code === section.choice)
            onActivated: (index) => {
                section.choice = section.choices[index].code
                section.language.apply(section.choice)
            }
        }
    }
    SettingsDivider {
        visible: restart.visible
        opacity: restart.opacity
    }
    SettingsRow {
        id: restart
        objectName: "restartRow"
        visible: opacity > 0
        opacity: section.choice !== section.launchedWith ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250 } }
        symbol: "arrow.clockwise"
        tint: Theme.orange
        title: qsTr("Restart to Apply")
        subtitle: qsTr("Aerlo shows the new language after it reopens.")
        RowButton {
            objectName: "restartButton"
            text: qsTr("Restart Aerlo")
            isProminent: true
            onClicked: section.language.relaunch()
        }
    }
}
