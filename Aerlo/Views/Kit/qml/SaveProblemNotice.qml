import QtQuick
import Aerlo.Kit

// Says that changes are not being saved, and why, for as long as the app cannot write its files.
Row {
    id: notice

    // The system's reason ("No space left on device"); empty hides the notice.
    property string reason

    visible: reason.length > 0
    spacing: 6
    Icon {
        name: "exclamationmark.triangle.fill"
        size: 14
        color: Theme.orange
    }
    PanelText {
        objectName: "saveProblemText"
        width: notice.width - 20
        text: qsTr("Changes can't be saved: %1").arg(notice.reason)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.orange
        font.pixelSize: Theme.calloutSize
    }
}
