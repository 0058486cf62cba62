import QtQuick
import QtQuick.Layouts
import Aerlo.Kit
import Aerlo.Noise

// The microphone's live level: a bar from -90 dB (empty) to -20 dB (full) and the level in dBA.
RowLayout {
    id: meter

    property var level // undefined before the first reading
    property bool isClipping: false

    readonly property real fill: NoiseLogic.meterFill(level)
    readonly property string text: NoiseLogic.meterText(level, isClipping)

    spacing: 8

    Icon {
        name: "mic.fill"
        color: meter.isClipping ? Theme.red : Theme.secondaryLabel
    }

    Rectangle {
        id: track
        objectName: "levelTrack"
        Layout.fillWidth: true
        implicitHeight: 8
        radius: 4
        color: Theme.quaternaryFill

        Rectangle {
            objectName: "levelBar"
            height: parent.height
            radius: 4
            width: track.width * meter.fill
            color: meter.isClipping ? Theme.red : Theme.pink
            gradient: meter.isClipping ? null : pinkGradient
            Behavior on width { SpringAnimation { spring: 8; damping: 1 } }
        }

        Gradient {
            id: pinkGradient
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.lighter(Theme.pink, 1.35) }
            GradientStop { position: 1; color: Theme.pink }
        }
    }

    PanelText {
        objectName: "meterText"
        Layout.preferredWidth: 70
        horizontalAlignment: Text.AlignRight
        text: meter.text
        font.pixelSize: Theme.captionSize
        color: meter.isClipping ? Theme.red : Theme.secondaryLabel
    }
}
