import QtQuick
import Aerlo.Kit

// A page's two-line headline in the 30-point semibold type, the second line in the secondary colour, each
// line coming in on its own delay; read as one element. The text is one translated sentence whose line break
// splits it, so each language chooses where its second line starts; a line too long wraps between words, also
// where Chinese and Japanese write none apart.
Column {
    id: headline

    property string text
    readonly property string first: text.split("\n")[0]
    readonly property string second: text.split("\n").slice(1).join(" ")
    property bool isShown: false
    property bool reduceMotion: false
    property real firstDelay: 0
    property real secondDelay: 0.12
    // The height the headline may take; a page whose other elements leave less than its full 30-point lines
    // need (a long language) shrinks it, down to 22 points, rather than run past its fixed window.
    property real room: Infinity
    readonly property real fullHeight: firstMeasure.implicitHeight + spacing + secondMeasure.implicitHeight
    readonly property real size: Math.max(22, Math.min(30, Math.floor(30 * room / fullHeight)))

    spacing: 2
    Accessible.role: Accessible.StaticText
    Accessible.name: first + " " + second

    PanelText {
        id: firstLine
        width: headline.width
        wrapMode: Text.Wrap
        text: headline.first
        font.pixelSize: headline.size
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }
    PanelText {
        id: secondLine
        width: headline.width
        wrapMode: Text.Wrap
        text: headline.second
        color: Theme.secondaryLabel
        font.pixelSize: headline.size
        font.weight: Font.DemiBold
        Accessible.ignored: true
    }
    // Both lines at the full size, measured only.
    PanelText {
        id: firstMeasure
        visible: false
        width: headline.width
        wrapMode: Text.Wrap
        text: firstLine.text
        font.pixelSize: 30
        font.weight: Font.DemiBold
    }
    PanelText {
        id: secondMeasure
        visible: false
        width: headline.width
        wrapMode: Text.Wrap
        text: secondLine.text
        font.pixelSize: 30
        font.weight: Font.DemiBold
    }
    Reveal { target: firstLine; isShown: headline.isShown; delay: headline.firstDelay; reduceMotion: headline.reduceMotion }
    Reveal { target: secondLine; isShown: headline.isShown; delay: headline.secondDelay; reduceMotion: headline.reduceMotion }
}
