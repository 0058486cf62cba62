import QtQuick

// The card's headline: with the setup badge while a benchmark runs, with the note while a health check runs.
Item {
    id: header
    property var state
    property string kind

    readonly property bool withBadge: state.phase === "running" && !!state.benchmark
    readonly property bool withNote: state.phase === "running" && kind === "healthCheck" && state.note !== undefined

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: parent.width
        spacing: 3
        Row {
            width: parent.width
            spacing: 7
            ActivityHeadline {
                id: headline
                text: header.state.headline
                width: Math.min(implicitWidth, parent.width - (badge.visible ? badge.width + 7 : 0))
            }
            Rectangle {
                id: badge
                visible: header.withBadge
                readonly property color tint: header.withBadge ? Shapes.currentSetupTint(header.state.benchmark) : "gray"
                anchors.verticalCenter: headline.verticalCenter
                width: badgeText.implicitWidth + 14
                height: badgeText.implicitHeight + 4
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
        }
        ActivityNote { visible: header.withNote; text: header.state.note || ""; lines: 1; width: parent.width }
    }
}
