import QtQuick
import QtQuick.Layouts
import Aerlo.Widget

// The thermal widget: the large layout for a large widget with data, the compact one otherwise. A click
// outside the buttons opens Aerlo.
Rectangle {
    id: view

    required property var presenter
    readonly property QtObject c: presenter.shown
    readonly property var buttons: presenter.buttons
    readonly property var trend: presenter.trend
    readonly property bool large: c.large === true
    readonly property bool small: c.small === true
    readonly property bool medium: !large && !small
    // The medium widget has no height to spare for the helper note: its rows close up to make room for it.
    readonly property bool tight: medium && c.showsHelperNote === true

    color: WidgetTheme.background

    Rectangle {
        anchors.fill: parent
        color: WidgetTheme.wash
    }

    TapHandler {
        onTapped: view.presenter.openApp()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        anchors.topMargin: view.tight ? 12 : 16
        anchors.bottomMargin: view.tight ? 12 : 16
        spacing: view.large || view.small ? 8 : view.tight ? 5 : 10

        // Header.
        RowLayout {
            Layout.fillWidth: true
            spacing: 5
            SymbolIcon { name: "fan.fill"; color: WidgetTheme.accent; size: 13 }
            WidgetText { text: qsTr("Aerlo"); font.pixelSize: 13; font.weight: Font.DemiBold; color: WidgetTheme.label }
            Item { Layout.fillWidth: true; Layout.minimumWidth: 2 }
            // Holding a target.
            Rectangle {
                visible: view.c.holding === true
                implicitWidth: holding.implicitWidth + (view.large ? 16 : 0)
                implicitHeight: holding.implicitHeight + (view.large ? 6 : 0)
                radius: height / 2
                color: view.large ? Qt.rgba(WidgetTheme.accent.r, WidgetTheme.accent.g, WidgetTheme.accent.b, 0.15) : "transparent"
                Accessible.role: Accessible.StaticText
                Accessible.name: view.c.holdingAccessibleName || ""
                Row {
                    id: holding
                    anchors.centerIn: parent
                    spacing: 3
                    WidgetText {
                        text: view.c.holdingText || ""
                        color: WidgetTheme.accent
                        font.pixelSize: 11
                        font.weight: Font.Medium
                    }
                    SymbolIcon { name: "thermometer.medium"; color: WidgetTheme.accent; size: 11 }
                }
            }
            // The state dot and word, but not on the small widget.
            Row {
                visible: view.c.holding !== true && !view.small
                spacing: 4
                Rectangle {
                    width: 5; height: 5; radius: 2.5
                    anchors.verticalCenter: parent.verticalCenter
                    color: view.c.controlsReady ? WidgetTheme.accent : WidgetTheme.secondaryLabel
                }
                WidgetText { text: view.c.stateText || ""; font.pixelSize: 11; color: WidgetTheme.secondaryLabel }
            }
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: view.large
            sourceComponent: view.large ? largeReadings : compactReadings
        }

        Item { Layout.fillHeight: !view.large; Layout.fillWidth: true; visible: !view.large }

        // Warning, press message or buttons.
        WidgetText {
            Layout.fillWidth: true
            visible: view.c.showsWarning === true || view.presenter.pressMessage !== ""
            text: view.presenter.pressMessage !== "" ? view.presenter.pressMessage : (view.c.warningText || "")
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.Medium
            color: WidgetTheme.accent
        }
        // Repeated items sit in positioners, never straight in a layout: a layout keeps a removed delegate until
        // its next polish, and a window resize before that (a family switch) lays out the freed item.
        Item {
            id: buttons
            objectName: "buttons"
            readonly property int columns: view.large ? 3 : Math.max(1, repeater.count)
            Layout.fillWidth: true
            Layout.topMargin: view.large ? 12 : 0
            implicitHeight: grid.height
            visible: view.c.showsWarning !== true && view.presenter.pressMessage === ""
            Grid {
                id: grid
                columns: buttons.columns
                spacing: 6
                Repeater {
                    id: repeater
                    // By count, so a new snapshot updates the buttons in place instead of making them again.
                    model: view.buttons.length
                    ActionButton {
                        required property int index
                        width: (buttons.width - (buttons.columns - 1) * grid.spacing) / buttons.columns
                        item: view.buttons[index]
                        roomy: view.large
                        slim: view.tight
                        onPressed: view.presenter.press(index)
                    }
                }
            }
        }
        WidgetText {
            objectName: "helperNote"
            visible: view.c.showsHelperNote === true
            text: qsTr("Enable helper in Aerlo")
            font.pixelSize: 9
            color: WidgetTheme.secondaryLabel
        }
    }

    Component {
        id: largeReadings
        ColumnLayout {
            spacing: 8
            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    spacing: 2
                    WidgetText {
                        text: view.c.temperatureText || ""
                        font.pixelSize: 36; font.weight: Font.DemiBold
                        color: WidgetTheme.label
                    }
                    WidgetText { text: view.c.statusLine || ""; font.pixelSize: 10; color: WidgetTheme.secondaryLabel }
                }
                Item { Layout.fillWidth: true; Layout.minimumWidth: 8 }
                WidgetText {
                    Layout.alignment: Qt.AlignBottom
                    text: (view.c.updatedLabel || "") + " " + (view.c.updatedTime || "")
                    font.pixelSize: 10
                    color: WidgetTheme.secondaryLabel
                }
            }
            TrendChart {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 36
                trend: view.trend
            }
            Item {
                id: fans
                readonly property int count: (view.c.fans || []).length
                Layout.fillWidth: true
                implicitHeight: fanRow.height
                Row {
                    id: fanRow
                    spacing: 12
                    Repeater {
                        model: fans.count
                        Row {
                            required property int index
                            readonly property var modelData: view.c.fans[index]
                            width: (fans.width - (fans.count - 1) * fanRow.spacing) / fans.count
                            spacing: 12
                            Rectangle { visible: index > 0; width: 1; height: 26; color: WidgetTheme.separator }
                            Column {
                                spacing: 1
                                WidgetText { text: modelData.name; font.pixelSize: 10; color: WidgetTheme.secondaryLabel }
                                WidgetText {
                                    text: modelData.speed
                                    font.pixelSize: 14; font.weight: Font.DemiBold
                                    color: WidgetTheme.label
                                }
                            }
                        }
                    }
                    WidgetText {
                        visible: fans.count === 0
                        text: qsTr("No fans found")
                        font.pixelSize: 11
                        color: WidgetTheme.secondaryLabel
                    }
                }
            }
        }
    }

    Component {
        id: compactReadings
        ColumnLayout {
            spacing: 4
            // No data yet.
            ColumnLayout {
                visible: view.c.hasData !== true
                spacing: 2
                WidgetText {
                    Layout.fillWidth: true
                    text: qsTr("Your Mac, at a glance")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: WidgetTheme.label
                }
                WidgetText {
                    Layout.fillWidth: true
                    text: qsTr("Open Aerlo to connect your sensors.")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 11
                    color: WidgetTheme.secondaryLabel
                }
            }
            RowLayout {
                visible: view.c.hasData === true
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    spacing: 0
                    WidgetText {
                        text: view.c.temperatureText || ""
                        font.pixelSize: view.small ? 34 : 36; font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 24
                        color: WidgetTheme.label
                    }
                    WidgetText { text: view.c.sourceLine || ""; font.pixelSize: 10; color: WidgetTheme.secondaryLabel }
                }
                ColumnLayout {
                    visible: view.medium
                    Layout.fillWidth: true
                    spacing: 4
                    WidgetText {
                        Layout.alignment: Qt.AlignRight
                        text: (view.c.updatedLabel || "") + " " + (view.c.updatedTime || "")
                        font.pixelSize: 9
                        color: WidgetTheme.secondaryLabel
                    }
                    TrendChart {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 42
                        trend: view.trend
                    }
                }
                Rectangle { visible: view.medium; width: 1; Layout.fillHeight: true; color: WidgetTheme.separator }
                Column {
                    visible: view.medium
                    spacing: 5
                    Repeater {
                        model: (view.c.fans || []).length
                        Row {
                            required property int index
                            readonly property var modelData: view.c.fans[index]
                            spacing: 5
                            WidgetText { text: modelData.name; font.pixelSize: 10; color: WidgetTheme.secondaryLabel }
                            WidgetText { text: modelData.digits; font.pixelSize: 10; color: WidgetTheme.label }
                        }
                    }
                    WidgetText {
                        text: (view.c.fans || []).length === 0 ? qsTr("No fans") : view.c.fanColumnUnit || ""
                        font.pixelSize: 10
                        color: WidgetTheme.secondaryLabel
                    }
                }
            }
            WidgetText {
                visible: view.c.hasData === true && view.small
                text: view.c.topFan || ""
                font.pixelSize: 11
                color: WidgetTheme.secondaryLabel
            }
        }
    }
}
