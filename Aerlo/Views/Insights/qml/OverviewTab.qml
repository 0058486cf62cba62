import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// What has been learned about this Mac at a glance: the summary (the language model's narration when it wrote
// one, revealed glyph by glyph, else the fixed headline), the capability states, a verified result when there
// is one, and the ways to the learning data and the diagnostics.
SettingsPage {
    id: tab

    required property QtObject insights
    signal navigate(string destination)

    Component.onCompleted: insights.narrate()

    Connections {
        target: tab.insights
        // A narration that arrives is revealed from nothing, unless motion is reduced.
        function onChanged() {
            if (tab.insights.narrated && !tab.revealed) {
                tab.revealed = true
                title.play(1800)
                sentence.play(1800)
            }
        }
    }
    property bool revealed: false

    RowLayout {
        objectName: "summaryCard"
        width: parent.width
        spacing: 14
        Accessible.role: Accessible.StaticText
        Accessible.name: tab.insights.summaryTitle + ". " + tab.insights.summarySentence
        IconTile {
            Layout.alignment: Qt.AlignTop
            symbol: "lightbulb.max.fill"
            tint: Theme.yellow
            size: 36
        }
        Column {
            id: summary
            Layout.fillWidth: true
            spacing: 4
            opacity: tab.insights.redacted ? 0.35 : 1
            WritingToolsRevealRenderer {
                id: title
                objectName: "summaryTitle"
                width: summary.width
                text: tab.insights.summaryTitle
                range: [0, 0.35]
                band: 0.22
                font.pixelSize: Theme.title3Size
                font.weight: Font.Bold
            }
            WritingToolsRevealRenderer {
                id: sentence
                objectName: "summarySentence"
                width: summary.width
                text: tab.insights.summarySentence
                range: [0.2, 1]
                band: 0.22
                color: Theme.secondaryLabel
            }
            PanelText {
                objectName: "summaryCredit"
                visible: tab.insights.narrated
                topPadding: 2
                text: tab.insights.summaryCredit
                color: Theme.tertiaryLabel
                font.pixelSize: Theme.captionSize
                opacity: sentence.progress >= 0.9 ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 300; easing.type: Easing.InQuad } }
            }
        }
    }

    CapabilitySection { width: parent.width; insights: tab.insights }

    SettingsSection {
        objectName: "verifiedPerformance"
        visible: tab.insights.verified.title !== undefined
        width: parent.width
        title: qsTr("Verified Performance")
        footer: qsTr("Measured on this Mac, under comparable conditions.")
        SettingsRow {
            symbol: "checkmark.seal.fill"
            tint: Theme.green
            title: tab.insights.verified.title ?? ""
            subtitle: tab.insights.verified.detail ?? ""
        }
    }

    SettingsSection {
        width: parent.width
        title: qsTr("More")
        NavigationRow {
            objectName: "learningDataRow"
            destination: "learningData"
            symbol: "externaldrive.fill"
            tint: Theme.gray
            title: qsTr("Learning Data")
            subtitle: qsTr("What Aerlo keeps, and resetting it.")
            onActivated: (destination) => tab.navigate(destination)
        }
        SettingsDivider {}
        NavigationRow {
            objectName: "plusDiagnosticsRow"
            destination: "plusDiagnostics"
            symbol: "stethoscope"
            tint: Theme.gray
            title: qsTr("Advanced Diagnostics")
            subtitle: qsTr("Model checks, predictions and limits, in detail.")
            onActivated: (destination) => tab.navigate(destination)
        }
    }
}
