import QtQuick
import Aerlo.Kit

// A page's two-line headline in the 30-point semibold type, the second line in the secondary colour, each
// line coming in on its own delay; read as one element. The text is one translated sentence whose line break
// splits it, so each language chooses where its second line starts.
Column {
    id: headline

    property string text
    readonly property string first: text.split("\n")[0]
    readonly property string second: text.split("\n").slice(1).join(" ")
    property bool isShown: false
    property bool reduceMotion: false
    property real firstDelay: 0
    property real secondDelay: 0.12

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: first + " " + second

    PanelText {
        id: firstLine
        width: headline.width
        wrapMode: Text.Wrap
        text: headline.first
        font.pixelSize: 30
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }
    PanelText {
        id: secondLine
        width: headline.width
        wrapMode: Text.Wrap
        text: headline.second
        color: Theme.secondaryLabel
        font.pixelSize: 30
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }
    Reveal { target: firstLine; isShown: headline.isShown; delay: headline.firstDelay; reduceMotion: headline.reduceMotion }
    Reveal { target: secondLine; isShown: headline.isShown; delay: headline.secondDelay; reduceMotion: headline.reduceMotion }
}
