import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// "Thermal Models": per manifest channel its weakest look-ahead and its state; a click opens each look-ahead's
// line and the channel's summary. `expanded` holds the open sources.
SettingsSection {
    id: section

    required property var channels
    property var expanded: []
    signal toggled(int source)

    title: qsTr("Thermal Models")
    footer: qsTr("How much more accurate each model is than assuming the temperature stays the same, at its weakest look-ahead. All must be ahead before it can be used. Click a source for each look-ahead.")

    function tint(name) { return Theme[name] !== undefined ? Theme[name] : Theme.secondaryLabel }

    DetailRows {
        visible: section.channels.length === 0
        rows: [{ label: qsTr("First check"), value: qsTr("After %1 hours of recordings").arg(3) }]
    }

    RowLayout {
        visible: section.channels.length > 0
        height: header.implicitHeight + 13
        spacing: 0
        PanelText {
            id: header
            Layout.topMargin: 9
            Layout.leftMargin: 14
            text: qsTr("Source")
            color: Theme.secondaryLabel
            font.pixelSize: Theme.captionSize
        }
        Item { Layout.fillWidth: true }
        PanelText {
            Layout.topMargin: 9
            Layout.preferredWidth: 130
            horizontalAlignment: Text.AlignRight
            text: qsTr("Weakest prediction")
            color: Theme.secondaryLabel
            font.pixelSize: Theme.captionSize
        }
        PanelText {
            Layout.topMargin: 9
            Layout.preferredWidth: 110
            horizontalAlignment: Text.AlignRight
            text: qsTr("State")
            color: Theme.secondaryLabel
            font.pixelSize: Theme.captionSize
        }
        Item { Layout.preferredWidth: 10 + 6 + 14 }
    }

    Repeater {
        model: section.channels
        delegate: Column {
            id: channel
            required property var modelData
            readonly property bool open: section.expanded.indexOf(modelData.source) >= 0

            Rectangle { x: 14; width: parent.width - 14; height: 1; color: Theme.separator }

            Item {
                objectName: "channel-" + channel.modelData.source
                width: parent.width
                height: rowLayout.implicitHeight + 18
                Accessible.role: Accessible.Button
                Accessible.name: channel.modelData.name
                Accessible.description: channel.modelData.state

                RowLayout {
                    id: rowLayout
                    x: 14
                    width: parent.width - 28
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 6
                    PanelText {
                        text: channel.modelData.name
                        font.pixelSize: Theme.calloutSize
                    }
                    Rectangle {
                        objectName: "holdingBadge"
                        visible: channel.modelData.holding
                        implicitWidth: badge.implicitWidth + 12
                        implicitHeight: badge.implicitHeight + 2
                        radius: height / 2
                        color: Qt.rgba(Theme.blue.r, Theme.blue.g, Theme.blue.b, 0.15)
                        PanelText {
                            id: badge
                            anchors.centerIn: parent
                            text: qsTr("Holding")
                            color: Theme.blue
                            font.pixelSize: Theme.caption2Size
                            font.weight: Font.DemiBold
                        }
                    }
                    Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
                    PanelText {
                        objectName: "weakest"
                        Layout.preferredWidth: 130
                        horizontalAlignment: Text.AlignRight
                        text: channel.modelData.weakest
                        color: section.tint(channel.modelData.weakestTint)
                        font.pixelSize: Theme.calloutSize
                    }
                    Item {
                        Layout.preferredWidth: 110
                        implicitHeight: stateText.implicitHeight + 4
                        Rectangle {
                            anchors.right: parent.right
                            width: stateText.implicitWidth + 16
                            height: parent.height
                            radius: height / 2
                            readonly property color base: channel.modelData.stateTint === "secondaryLabel"
                                                          ? Theme.gray : section.tint(channel.modelData.stateTint)
                            color: Qt.rgba(base.r, base.g, base.b, 0.15)
                            PanelText {
                                id: stateText
                                objectName: "state"
                                anchors.centerIn: parent
                                text: channel.modelData.state
                                color: section.tint(channel.modelData.stateTint)
                                font.pixelSize: Theme.captionSize
                            }
                        }
                    }
                    Icon {
                        Layout.preferredWidth: 10
                        name: "chevron.right"
                        size: Theme.captionSize
                        color: Theme.tertiaryLabel
                        rotation: channel.open ? 90 : 0
                        Behavior on rotation { NumberAnimation { duration: 250; easing.type: Easing.OutCubic } }
                    }
                }
                TapHandler { onTapped: section.toggled(channel.modelData.source) }
                TabStop { anchors.fill: parent; radius: 6; onActivated: section.toggled(channel.modelData.source) }
            }

            Column {
                objectName: "channelDetails-" + channel.modelData.source
                visible: channel.open
                x: 26
                width: parent.width - 26 - 14
                spacing: 6
                bottomPadding: 10
                Repeater {
                    model: channel.modelData.lines
                    delegate: RowLayout {
                        required property var modelData
                        width: parent.width
                        spacing: 12
                        PanelText {
                            text: modelData.label
                            color: Theme.secondaryLabel
                            font.pixelSize: Theme.captionSize
                        }
                        Item { Layout.fillWidth: true; Layout.minimumWidth: 12 }
                        PanelText {
                            text: modelData.value
                            color: modelData.secondary ? Theme.secondaryLabel : Theme.label
                            font.pixelSize: Theme.captionSize
                        }
                    }
                }
                PanelText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: channel.modelData.summary
                    color: Theme.secondaryLabel
                    font.pixelSize: Theme.captionSize
                }
            }
        }
    }
}
