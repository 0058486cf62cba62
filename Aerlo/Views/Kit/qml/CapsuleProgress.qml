import QtQuick
import QtQuick.Templates as T

// The app's progress bar: a thin capsule track, filled in the accent colour as far as the value goes. While
// `indeterminate`, a short stretch runs along the track instead, only while the bar is shown.
T.ProgressBar {
    id: bar

    implicitWidth: 200
    implicitHeight: 6

    background: Rectangle {
        radius: height / 2
        color: Theme.tertiaryFill
    }

    contentItem: Item {
        clip: true

        Rectangle {
            objectName: "fill"
            visible: !bar.indeterminate
            width: bar.visualPosition * parent.width
            height: parent.height
            radius: height / 2
            color: Theme.accent
        }

        Rectangle {
            objectName: "runner"
            visible: bar.indeterminate
            width: parent.width / 4
            height: parent.height
            radius: height / 2
            color: Theme.accent
            NumberAnimation on x {
                running: bar.indeterminate && bar.visible && bar.Window.window !== null && bar.Window.window.visible
                from: -bar.width / 4
                to: bar.width
                duration: 1400
                loops: Animation.Infinite
            }
        }
    }
}
