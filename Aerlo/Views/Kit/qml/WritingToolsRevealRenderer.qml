import QtQuick
import Aerlo.Kit

// A text that appears glyph by glyph as `progress` runs over `range` (RevealText). It takes the text's own size
// in a layout, wrapping at its width when one is given; the drawing reaches 8 points above and below so lowered
// and glowing glyphs are not cut off. `play` runs the reveal from nothing to fully shown; it runs only while
// the text can be seen (a hidden one is shown at once) and never under reduced motion.
Item {
    id: renderer

    property alias text: painter.text
    property alias font: painter.font
    property alias color: painter.color
    property alias progress: painter.progress
    // [lower, upper] of `progress` over which this text reveals.
    property var range: [0, 1]
    property alias colors: painter.colors
    property alias band: painter.band
    property alias reduceMotion: painter.reduceMotion
    readonly property alias revealPalette: painter.revealPalette
    readonly property alias isPlain: painter.isPlain
    readonly property alias shownSlices: painter.shownSlices
    readonly property alias sliceCount: painter.sliceCount
    readonly property bool isPlaying: animation.running
    readonly property bool isShown: visible && Window.window !== null && Window.window.visible

    // From nothing to fully shown over `duration` milliseconds, easing out.
    function play(duration) {
        animation.stop()
        if (reduceMotion || !isShown) {
            progress = 1
            return
        }
        progress = 0
        animation.duration = duration
        animation.start()
    }

    implicitWidth: painter.textWidth
    implicitHeight: painter.textHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    onIsShownChanged: if (!isShown && animation.running) animation.complete()
    onReduceMotionChanged: if (reduceMotion && animation.running) animation.complete()

    RevealText {
        id: painter
        objectName: "painter"
        y: -8
        width: renderer.width
        height: renderer.height + 16
        wrapWidth: renderer.width
        rangeStart: renderer.range[0]
        rangeEnd: renderer.range[1]
        color: Theme.label
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySize
        reduceMotion: Appearance.reduceMotion
    }

    NumberAnimation {
        id: animation
        target: painter
        property: "progress"
        to: 1
        easing.type: Easing.OutCubic
    }
}
