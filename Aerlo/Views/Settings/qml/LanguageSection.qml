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

    // The page that scrolls the section, if any.
    readonly property Flickable scroller: {
        for (let up = parent; up; up = up.parent)
            if ("contentY" in up && "flick" in up)
                return up
        return null
    }
    // The restart row appears at the foot of the page, often below the window's edge: once the page has made
    // room for it, the page scrolls just far enough to show it whole.
    property bool revealsRestart: false
    function revealRestart() {
        if (!revealsRestart || !scroller || restart.height <= 0)
            return
        revealsRestart = false
        const bottom = restart.mapToItem(scroller.contentItem, 0, restart.height).y + 8
        if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.min(Math.max(0, scroller.contentHeight - scroller.height), bottom - scroller.height)
    }
    Connections {
        target: section.scroller
        enabled: section.revealsRestart
        function onContentHeightChanged() { section.revealRestart() }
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
                section.revealsRestart = section.choice !== section.launchedWith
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
