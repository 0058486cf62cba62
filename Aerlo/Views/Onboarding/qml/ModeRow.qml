import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// A control mode on the modes page, with a bar that fills to its share once the row is shown (a 1.1-s spring,
// 0.6 s after it is asked to; it grows under reduced motion too).
InfoRow {
    id: row

    property real fill: 0.5
    property bool isShown: false

    Item {
        Layout.fillWidth: true
        Layout.topMargin: 6
        implicitHeight: 10
        Rectangle {
            id: track
            anchors.fill: parent
            radius: height / 2
            color: Theme.quaternaryFill
        }
        Rectangle {
            objectName: "bar"
            height: parent.height
            radius: height / 2
            color: row.tint
            opacity: 0.75
            width: track.width * (row.isShown ? row.fill : 0.04)
            Behavior on width {
                SequentialAnimation {
                    PauseAnimation { duration: 600 }
                    Spring { response: 1.1 }
                }
            }
        }
    }
}
