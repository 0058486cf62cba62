import QtQuick
import Aerlo.Kit
import Aerlo.Settings

// The list of tabs: one row per tab, its tile and title; the selected one highlighted. Clicking the empty part of
// the list selects nothing, so one tab always stays selected. The list is one keyboard stop: the arrow keys
// select the tab above or below, with the focus ring on the selected row.
Rectangle {
    id: sidebar

    property var tabs: []
    property string selection
    signal selected(string tab)

    // As narrow as its longest unbreakable title word allows beside the tile, so no title breaks inside a word
    // ("ライブアクティビティ").
    readonly property real leastWidth: 10 + 6 + 22 + 8 + 6 + 10 + Math.ceil(Math.max(0, ...tabs.map(tab =>
        KitLogic.widestWord(KitLogic.keepingWordsTogether(SettingsLogic.tabTitle(tab)), titleFont.font)))) + 1

    FontMetrics {
        id: titleFont
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
    }

    color: Theme.panelBackground

    activeFocusOnTab: true
    function selectBy(step) {
        const next = tabs.indexOf(selection) + step
        if (next >= 0 && next < tabs.length)
            selected(tabs[next])
    }
    Keys.onUpPressed: selectBy(-1)
    Keys.onDownPressed: selectBy(1)

    Column {
        x: 10
        y: 12
        width: sidebar.width - 20
        spacing: 2

        Repeater {
            model: sidebar.tabs
            delegate: Rectangle {
                id: row
                required property string modelData
                readonly property bool isSelected: modelData === sidebar.selection

                objectName: "tab-" + modelData
                width: parent.width
                // One line of title in 34 px; a title that wraps makes its row taller.
                height: Math.max(22 + 2 * 3 + 6, title.height + 2 * 7)
                radius: 7
                color: isSelected ? Theme.accent : hover.hovered ? Theme.quaternaryFill : "transparent"
                Accessible.role: Accessible.PageTab
                Accessible.name: SettingsLogic.tabTitle(modelData)
                Accessible.selected: isSelected

                IconTile {
                    id: tile
                    x: 6
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: SettingsLogic.tabSymbol(row.modelData)
                    tint: Theme.named(SettingsLogic.tabTint(row.modelData))
                    size: 22
                }
                // A long title wraps between words inside the row ("Contrôle des / ventilateurs").
                PanelText {
                    id: title
                    objectName: "tabTitle"
                    x: tile.x + tile.width + 8
                    width: row.width - x - 6
                    anchors.verticalCenter: parent.verticalCenter
                    text: SettingsLogic.tabTitle(row.modelData)
                    color: row.isSelected ? "white" : Theme.label
                    font.pixelSize: Theme.bodySize
                    wrapMode: Text.WordWrap
                }
                FocusRing {
                    controlRadius: row.radius
                    visible: sidebar.activeFocus && row.isSelected
                }
                HoverHandler { id: hover }
                TapHandler { onTapped: sidebar.selected(row.modelData) }
            }
        }
    }
}
