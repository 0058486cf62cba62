import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// The card's headline: with the setup badge while a benchmark runs, with the note while a health check runs.
ColumnLayout {
    id: header
    property var state
    property string kind

    readonly property bool withBadge: state.phase === "running" && !!state.benchmark
    readonly property bool withNote: state.phase === "running" && kind === "healthCheck" && state.note !== undefined

    spacing: 3
    RowLayout {
        Layout.fillWidth: true
        spacing: 7
        ActivityHeadline {
            text: header.state.headline
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
        }
        Rectangle {
            id: badge
            visible: header.withBadge
            readonly property color tint: header.withBadge ? Shapes.currentSetupTint(header.state.benchmark) : "gray"
            Layout.alignment: Qt.AlignVCenter
            Layout.preferredWidth: badgeText.implicitWidth + 14
            Layout.preferredHeight: badgeText.implicitHeight + 4
            radius: height / 2
            color: ActivityLook.faded(tint, 0.18)
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: header.withBadge ? header.state.benchmark.setupName : ""
                font.family: ActivityLook.fontFamily
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: badge.tint
                textFormat: Text.PlainText
            }
        }
        Item { Layout.fillWidth: true }
    }
    ActivityNote { visible: header.withNote; text: header.state.note || ""; lines: 1; Layout.fillWidth: true }
}
