import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A long piece of content under a title: the heading, a scrolling well, and a bottom row with an optional
// accessory on the left and "Done" (also Return) on the right, at `sheetSize`. Shows what it is given; keeps no
// state.
Sheet {
    id: sheet

    property string title
    property string subtitle
    default property alias content: well.data
    property alias leading: leadingRow.data

    sheetSize: Qt.size(560, 420)
    windowTitle: title
    closesOnEscape: true

    contentItem: ColumnLayout {
        spacing: 16

        Shortcut {
            sequences: ["Return", "Enter"]
            enabled: sheet.visible
            onActivated: sheet.close()
        }

        ColumnLayout {
            Layout.margins: 20
            Layout.bottomMargin: 0
            spacing: 2
            PanelText {
                text: sheet.title
                font.pixelSize: Theme.title3Size
                font.weight: Font.DemiBold
            }
            PanelText {
                objectName: "detailSubtitle"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: sheet.subtitle
                color: Theme.secondaryLabel
            }
        }

        Rectangle {
            objectName: "detailWell"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 20
            Layout.rightMargin: 20
            radius: 12
            color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                           Theme.quaternaryFill.a * 0.5)
            ScrollView {
                anchors.fill: parent
                anchors.margins: 12
                contentWidth: availableWidth
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                Column {
                    id: well
                    width: parent.width
                }
            }
        }

        RowLayout {
            Layout.margins: 20
            Layout.topMargin: 0
            Row {
                id: leadingRow
                spacing: 8
            }
            Item { Layout.fillWidth: true }
            RowButton {
                objectName: "doneButton"
                controlSize: "large"
                isProminent: true
                text: qsTr("Done")
                onClicked: sheet.close()
            }
        }
    }
}
