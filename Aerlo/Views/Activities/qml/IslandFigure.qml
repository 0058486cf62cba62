import QtQuick
import Aerlo.Activities

// The expanded island's trailing region: the app's figure in the activity's tint and its caption.
Row {
    id: figure
    property var attributes
    property var state

    visible: state.value !== undefined
    spacing: 5
    layoutDirection: Qt.RightToLeft
    Accessible.role: Accessible.StaticText
    Accessible.name: (state.value || "") + " " + (state.valueLabel || "")
    // The widest the figure may grow: past it the caption takes a second line, so a long caption leaves the title
    // its room. Words are never broken, so the caption never narrows past two lines.
    property real maximumWidth: Infinity

    Text {
        id: label
        objectName: "islandFigureLabel"
        visible: figure.state.valueLabel !== undefined
        // On one line it sits on the figure's baseline; on two it is centred beside it.
        y: lineCount > 1 ? (figure.height - height) / 2 : value.y + value.baselineOffset - baselineOffset
        width: Math.min(implicitWidth, Math.max(twoLines, figure.maximumWidth - value.width - figure.spacing))
        // The narrowest width that holds the caption on two lines broken between words.
        readonly property real twoLines: {
            const parts = text.split(" ");
            let narrowest = implicitWidth;
            for (let i = 1; i < parts.length; ++i)
                narrowest = Math.min(narrowest, Math.max(words.advanceWidth(parts.slice(0, i).join(" ")),
                                                         words.advanceWidth(parts.slice(i).join(" "))));
            return Math.ceil(narrowest);
        }
        text: figure.state.valueLabel || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: 16
        font.weight: Font.DemiBold
        color: Qt.rgba(0.92, 0.92, 0.96, 0.6)
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        textFormat: Text.PlainText
        FontMetrics {
            id: words
            font: label.font
        }
    }
    Text {
        id: value
        y: (figure.height - height) / 2
        text: figure.state.value || ""
        font.family: ActivityLook.fontFamily
        font.pixelSize: 27
        font.bold: true
        color: Shapes.activityTint(figure.state, figure.attributes.kind)
        textFormat: Text.PlainText
    }
}
