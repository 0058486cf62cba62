import QtQuick
import Aerlo.Activities

// The calibration's loudness per fan speed as columns of lit cells, the speed being measured picked out.
Item {
    id: equalizer
    property var noise
    property int rows: 9
    // The island is black whatever the desktop's look.
    property bool overDark: ActivityLook.dark
    readonly property color ink: overDark ? "white" : "black"

    readonly property var cells: Shapes.equalizerCells(noise, rows, width, height)

    Accessible.ignored: true

    // Back to front: unlit, current unlit, lit (one gradient over the whole picture), current lit.
    Repeater {
        model: equalizer.cells.length
        Rectangle {
            readonly property var cell: equalizer.cells[index]
            readonly property int part: cell.part
            x: cell.x; y: cell.y; width: cell.width; height: cell.height
            radius: 1.6
            z: part === 1 ? 0 : part === 3 ? 1 : part === 0 ? 2 : 3
            color: {
                if (part === 1) return ActivityLook.faded(equalizer.ink, 0.08)
                if (part === 3) return ActivityLook.faded(equalizer.ink, 0.18)
                if (part === 2) return equalizer.overDark ? "white" : Shapes.calibration
                // Lit: the calibration pink at the top of the picture down to violet at its foot.
                const t = equalizer.height > 0 ? (cell.y + cell.height / 2) / equalizer.height : 0
                return Qt.rgba(Shapes.calibration.r + (Shapes.violet.r - Shapes.calibration.r) * t,
                               Shapes.calibration.g + (Shapes.violet.g - Shapes.calibration.g) * t,
                               Shapes.calibration.b + (Shapes.violet.b - Shapes.calibration.b) * t, 1)
            }
            border.width: part === 2 ? 1 : 0
            border.color: Shapes.calibration
        }
    }
}
