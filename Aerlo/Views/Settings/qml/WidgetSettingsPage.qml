import QtQuick
import QtQuick.Controls
import Aerlo.Kit

// The Widget tab: a life-size preview of one widget size, whose buttons open the editor of their slot. Every
// edit goes into the model at once, which saves the slots and hands them to the running widget.
SettingsPage {
    id: page
    objectName: "widgetSettingsPage"

    required property QtObject presenter
    readonly property QtObject widget: presenter.widget

    // View state only: a new tab starts on the medium size, nothing selected, the normal look.
    property string size: "medium"
    property int selected: -1
    property bool isClear: false

    onSizeChanged: selected = -1

    // The size picker, shown in the centre of the window's title bar.
    property Component toolbar: SegmentedPicker {
        objectName: "widgetSizePicker"
        Accessible.name: qsTr("Widget size")
        options: page.widget.sizes.map(entry => entry.title)
        currentIndex: page.widget.sizes.findIndex(entry => entry.size === page.size)
        onChosen: (index) => page.size = page.widget.sizes[index].size
    }

    SettingsSection {
        width: parent.width
        title: qsTr("Quick Actions")
        footer: qsTr("Choose a size in the toolbar, then click a button on the widget to choose its action. Each size keeps its own buttons, and changes appear on your widgets straight away.")

        Item {
            id: area
            objectName: "previewArea"
            implicitHeight: preview.height + 18 + 54

            // The clear look's backdrop: an evening sky over water, standing in for a photograph.
            Rectangle {
                anchors.fill: parent
                radius: 16
                opacity: page.isClear ? 1 : 0
                visible: opacity > 0
                Behavior on opacity { NumberAnimation { duration: 300 } }
                gradient: Gradient {
                    GradientStop { position: 0.0; color: "#1d3557" }
                    GradientStop { position: 0.45; color: "#e07a5f" }
                    GradientStop { position: 0.62; color: "#f2cc8f" }
                    GradientStop { position: 0.63; color: "#3d5a80" }
                    GradientStop { position: 1.0; color: "#14213d" }
                }
            }

            WidgetPlaceholder {
                id: preview
                objectName: "widgetPreview"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 18
                size: page.size
                slots: { page.widget.revision; return page.widget.slotsOf(page.size) }
                temperatureText: page.widget.temperatureText
                selected: page.selected
                isClear: page.isClear
                onSlotClicked: (index) => page.selected = index
            }

            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: 10
                width: clearSwitch.implicitWidth + 20
                height: clearSwitch.implicitHeight + 10
                radius: height / 2
                color: Theme.dark ? Qt.rgba(0.2, 0.2, 0.22, 0.85) : Qt.rgba(1, 1, 1, 0.85)
                border.color: Theme.glassEdge
                ModelSwitch {
                    id: clearSwitch
                    objectName: "clearSwitch"
                    anchors.centerIn: parent
                    text: qsTr("Clear")
                    font.pixelSize: Theme.calloutSize
                    value: page.isClear
                    onFlipped: (on) => page.isClear = on
                    HoverHandler { id: clearHover }
                    ToolTip.visible: clearHover.hovered
                    ToolTip.delay: Theme.toolTipDelay
                    ToolTip.text: qsTr("Preview the widget in clear mode")
                }
            }

            // The editor's popover, anchored to the selected slot; a new one for each slot and size.
            Loader {
                id: popoverHost
                active: page.selected >= 0
                sourceComponent: popoverComponent
                property string key: page.size + "-" + page.selected
                onKeyChanged: if (active) { active = false; active = Qt.binding(() => page.selected >= 0) }
            }
            Component {
                id: popoverComponent
                Item {
                    id: slotAnchor
                    readonly property Item button: preview.slotButton(page.selected)
                    x: button ? button.mapToItem(area, 0, 0).x : 0
                    y: button ? button.mapToItem(area, 0, 0).y : 0
                    width: button ? button.width : 0
                    height: button ? button.height : 0
                    SlotPanel {
                        objectName: "slotPanel"
                        target: slotAnchor
                        widget: page.widget
                        size: page.size
                        index: page.selected
                        // A click on another slot closes this editor and opens that slot's.
                        passesClickAt: (x, y) => {
                            const other = preview.slotAt(preview.mapFromItem(null, x, y))
                            return other >= 0 && other !== index
                        }
                        Component.onCompleted: open()
                        onClosed: if (page.selected === index && page.size === size) page.selected = -1
                    }
                }
            }
        }
    }
}
