import QtQuick
import Aerlo.Activities

// The activity in a square: a check or a warning once over, else the kind's small picture.
Item {
    id: glyph
    property var attributes
    property var state
    property real size: 23

    width: size; height: size
    Accessible.role: Accessible.Graphic
    Accessible.name: attributes.title

    Symbol {
        visible: glyph.state.phase !== "running"
        anchors.centerIn: parent
        name: glyph.state.phase === "finished" ? "checkmark.circle.fill" : "exclamationmark.triangle.fill"
        size: glyph.size * (glyph.state.phase === "finished" ? 0.9 : 0.84)
        color: glyph.state.phase === "finished" ? Shapes.green : Shapes.orange
    }
    Loader {
        active: glyph.state.phase === "running"
        anchors.centerIn: parent
        sourceComponent: {
            switch (glyph.attributes.kind) {
            case "benchmark": return ring
            case "calibration": return equalizer
            case "healthCheck": return pulse
            default: return gauge
            }
        }
    }
    Component { id: ring; BenchmarkRing { progress: glyph.state.progress || 0; size: glyph.size; segments: 12 } }
    Component { id: equalizer; MiniEqualizer { progress: glyph.state.progress || 0; size: glyph.size } }
    Component { id: pulse; MiniPulse { size: glyph.size } }
    Component {
        id: gauge
        MiniGauge {
            position: glyph.state.cooling ? glyph.state.cooling.position : 0.5
            isStandby: glyph.state.cooling ? glyph.state.cooling.isStandby : false
            size: glyph.size
        }
    }
}
