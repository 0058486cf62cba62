import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// A finished benchmark's result: one labelled bar per setup, the first gray and the others orange. `island`
// draws the expanded island's larger rows.
ColumnLayout {
    id: bars
    property var values: []
    property bool island: false

    spacing: island ? 10 : 7
    Repeater {
        model: bars.values.length
        RowLayout {
            readonly property var bar: bars.values[index]
            Layout.fillWidth: true
            spacing: bars.island ? 10 : 8
            Accessible.role: Accessible.StaticText
            Accessible.name: bar.name + " " + Shapes.oneDecimal(bar.value)
            Text {
                Layout.preferredWidth: bars.island ? 148 : 112
                text: bar.name
                font.family: ActivityLook.fontFamily
                font.pixelSize: bars.island ? 16 : 11
                color: bars.island ? "white" : ActivityLook.primary
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }
            Item {
                id: track
                Layout.fillWidth: true
                Layout.preferredHeight: bars.island ? 14 : 11
                Rectangle {
                    id: fill
                    readonly property color tint: index === 0 ? Shapes.gray : Shapes.benchmark
                    height: parent.height
                    width: Shapes.barLengths(bars.values, track.width, bars.island ? 6 : 4)[index]
                    radius: height / 2
                    gradient: Gradient {
                        GradientStop { position: 0; color: Qt.lighter(fill.tint, 1.15) }
                        GradientStop { position: 1; color: fill.tint }
                    }
                }
            }
            Text {
                Layout.preferredWidth: bars.island ? 48 : 36
                horizontalAlignment: Text.AlignRight
                text: Shapes.oneDecimal(bar.value)
                font.family: ActivityLook.fontFamily
                font.pixelSize: bars.island ? 16 : 11
                font.weight: Font.DemiBold
                color: bars.island ? "white" : ActivityLook.primary
            }
        }
    }
}
