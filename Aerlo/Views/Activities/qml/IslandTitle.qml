import QtQuick
import Aerlo.Activities

// The expanded island's leading region: the phase's symbol and the running headline or, once over, the title.
Row {
    id: title
    property var attributes
    property var state

    readonly property color tint: state.phase === "finished" ? Shapes.green
                                : state.phase === "failed" ? Shapes.orange : Shapes.activityTint(state, attributes.kind)
    spacing: 8
    // The width the title takes on one line at its full size, and the width that holds its longest word whole.
    // Measured by bound metrics, so both follow the title's font and text from the moment the island opens.
    readonly property real idealWidth: 28 + Math.ceil(oneLine.advanceWidth)
    readonly property real longestWordWidth: 28 + Math.ceil(wordByWord.contentWidth)
    Symbol {
        anchors.verticalCenter: parent.verticalCenter
        name: Shapes.titleSymbol(title.state, title.attributes.kind)
        size: 20
        color: title.tint
        Accessible.ignored: false
        Accessible.name: title.attributes.title
    }
    // Two lines at most, shrinking to 0.7 of its size before it is cut: long words (German) fit whole. The box
    // holds two lines at the full size, and shrink-to-fit makes every line fit it, so a text that would take a
    // third line shrinks; past 0.7 (three lines of the smallest size no longer fit) the second line is cut.
    Text {
        id: titleText
        objectName: "islandTitleText"
        anchors.verticalCenter: parent.verticalCenter
        width: title.width - 28
        height: 2 * Math.ceil(fullSize.height)
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.ceil(0.7 * font.pixelSize)
        text: title.state.phase !== "running" ? title.attributes.title
              : (title.state.cooling ? title.state.cooling.title : title.state.headline)
        font.family: ActivityLook.fontFamily
        font.pixelSize: 17
        font.weight: Font.DemiBold
        color: "white"
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        WholeWords {
            target: titleText
            active: true
        }
        FontMetrics {
            id: fullSize
            font: titleText.font
        }
        TextMetrics {
            id: oneLine
            font: titleText.font
            text: titleText.text
        }
        // A word on each line: its widest line is the longest word.
        Text {
            id: wordByWord
            visible: false
            width: 1
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            font: titleText.font
            text: titleText.text
        }
    }
}
