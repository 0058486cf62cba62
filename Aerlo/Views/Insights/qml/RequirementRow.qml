import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// One row of the "What's Needed" checklist: its status symbol, title ("Optional" under it for an optional
// row), a small progress bar where there is one, and the value.
Item {
    id: row

    property var requirement: ({})
    property bool chevron: false

    implicitHeight: layout.implicitHeight + 18
    Accessible.role: Accessible.StaticText
    Accessible.name: requirement.title ?? ""
    Accessible.description: requirement.done ? qsTr("Done") : qsTr("Not yet")

    RowLayout {
        id: layout
        x: 14
        width: row.width - 28
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Icon {
            Layout.preferredWidth: 20
            name: row.requirement.done ? "checkmark.circle.fill"
                                       : (row.requirement.optional ? "circle.dotted" : "circle.dashed")
            size: Theme.bodySize + 2
            color: row.requirement.done ? Theme.green : Theme.tertiaryLabel
        }
        // The title takes what the value leaves and wraps there, so a long value never pushes the row past
        // its edge.
        Column {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.rightMargin: 12
            PanelText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: row.requirement.title ?? ""
                font.pixelSize: Theme.calloutSize
            }
            PanelText {
                visible: row.requirement.optional === true
                text: qsTr("Optional")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.captionSize
            }
        }
        CapsuleProgress {
            objectName: "requirementProgress"
            visible: row.requirement.progress !== undefined
            Layout.preferredWidth: 80
            from: 0
            to: 1
            value: row.requirement.progress ?? 0
        }
        PanelText {
            objectName: "requirementValue"
            Layout.maximumWidth: row.width * 0.5
            horizontalAlignment: Text.AlignRight
            wrapMode: Text.Wrap
            text: row.requirement.value ?? ""
            color: Theme.secondaryLabel
            font.pixelSize: Theme.calloutSize
        }
        Icon {
            visible: row.chevron
            name: "chevron.right"
            size: 13
            color: Theme.tertiaryLabel
        }
    }
}
