import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// A picture of the helper as a background item with its switch, so the user sees what is being turned on: on
// once the helper is ready or waits for approval, with a pulsing ring while it waits, dimmed while there is
// nothing to turn on yet.
Rectangle {
    id: preview

    property url appIcon
    property bool isOn: false
    property bool switchOn: false
    property bool isHighlighted: false
    property bool isDimmed: true
    property string caption
    // The ring's opacity while it shows.
    property real ringLevel: 1

    implicitHeight: column.implicitHeight + 24
    radius: 18
    color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                   Theme.quaternaryFill.a * 0.5)
    opacity: isDimmed ? 0.6 : 1
    Behavior on opacity { Spring { response: 0.4 } }
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("The helper runs in the background and needs your approval once. %1").arg(caption)

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 6
            Icon { name: "gearshape.fill"; size: Theme.calloutSize; color: Theme.secondaryLabel }
            PanelText {
                text: qsTr("Background Helper")
                font.pixelSize: Theme.calloutSize
                color: Theme.secondaryLabel
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: row.implicitHeight + 16
            radius: 12
            color: Qt.rgba(Theme.windowBackground.r, Theme.windowBackground.g, Theme.windowBackground.b, 0.8)
            RowLayout {
                id: row
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 8
                anchors.bottomMargin: 8
                spacing: 12
                Image {
                    Layout.preferredWidth: 32
                    Layout.preferredHeight: 32
                    source: preview.appIcon
                    sourceSize: Qt.size(64, 64)
                }
                ColumnLayout {
                    spacing: 1
                    PanelText { text: "Aerlo"; font.weight: Font.DemiBold }
                    PanelText {
                        text: qsTr("Background item")
                        font.pixelSize: Theme.captionSize
                        color: Theme.secondaryLabel
                    }
                }
                Item { Layout.fillWidth: true }
                ToggleSwitch {
                    objectName: "previewSwitch"
                    checked: preview.switchOn
                    // A picture of the switch: it takes no clicks.
                    enabled: true
                    focusPolicy: Qt.NoFocus
                    Accessible.ignored: true
                    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons }
                }
            }
            Rectangle {
                objectName: "ring"
                anchors.fill: parent
                radius: 12
                color: "transparent"
                border.width: 2
                border.color: Theme.accent
                opacity: preview.isHighlighted ? preview.ringLevel : 0
            }
        }
        RowLayout {
            spacing: 6
            Layout.fillWidth: true
            Icon {
                visible: preview.isOn
                Layout.alignment: Qt.AlignTop
                name: "checkmark.circle.fill"
                size: Theme.calloutSize
                color: Theme.green
            }
            PanelText {
                objectName: "caption"
                Layout.fillWidth: true
                text: preview.caption
                font.pixelSize: Theme.calloutSize
                color: Theme.secondaryLabel
                wrapMode: Text.Wrap
            }
        }
    }

    // The ring breathes between 35 % and full while it shows, and only while the window is shown.
    SequentialAnimation on ringLevel {
        running: preview.isHighlighted && preview.visible && preview.Window.window !== null
                 && preview.Window.window.visible && !Appearance.reduceMotion
        loops: Animation.Infinite
        NumberAnimation { from: 1; to: 0.35; duration: 1100; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.35; to: 1; duration: 1100; easing.type: Easing.InOutSine }
    }
}
