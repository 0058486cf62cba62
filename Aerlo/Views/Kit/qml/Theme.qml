pragma Singleton
import QtQuick
import Aerlo.Kit

// The app's look in one place: colours for light and dark, spacing, corner radii and the type scale.
// Follows the desktop's light or dark preference; set `dark` to pin one.
QtObject {
    id: theme

    // The desktop's preference; without one, the colours of the application palette.
    property bool dark: Appearance.colorScheme === 0 ? palette.window.hslLightness < 0.5 : Appearance.colorScheme === 1
    readonly property SystemPalette palette: SystemPalette {}

    // Text and fills, as layered greys over the window.
    readonly property color label: dark ? Qt.rgba(1, 1, 1, 0.88) : Qt.rgba(0, 0, 0, 0.86)
    readonly property color secondaryLabel: dark ? Qt.rgba(0.92, 0.92, 0.96, 0.58) : Qt.rgba(0.24, 0.24, 0.26, 0.62)
    readonly property color tertiaryLabel: dark ? Qt.rgba(0.92, 0.92, 0.96, 0.32) : Qt.rgba(0.24, 0.24, 0.26, 0.34)
    readonly property color tertiaryFill: dark ? Qt.rgba(0.46, 0.46, 0.5, 0.4) : Qt.rgba(0.45, 0.45, 0.5, 0.26)
    readonly property color quaternaryFill: dark ? Qt.rgba(0.46, 0.46, 0.5, 0.26) : Qt.rgba(0.45, 0.45, 0.5, 0.14)
    readonly property color separator: dark ? Qt.rgba(1, 1, 1, 0.1) : Qt.rgba(0, 0, 0, 0.1)
    readonly property color windowBackground: dark ? "#232325" : "#f2f2f4"
    readonly property color panelBackground: dark ? "#2a2a2d" : "#f7f7f8"
    readonly property color glass: dark ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(1, 1, 1, 0.78)
    readonly property color glassHover: dark ? Qt.rgba(1, 1, 1, 0.11) : Qt.rgba(1, 1, 1, 0.95)
    readonly property color glassEdge: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.08)
    readonly property color shadow: dark ? Qt.rgba(0, 0, 0, 0.5) : Qt.rgba(0, 0, 0, 0.12)
    readonly property color popoverBackground: dark ? "#38383b" : "#fdfdfd"

    // The one control style. Disabled controls lose their glass, tint and hover and letter in
    // `disabledLabel` on `disabledFill` (or on the bare background), at least 4.5:1 against either, over every
    // background above, in both schemes.
    readonly property color disabledLabel: dark ? "#b8b8bd" : "#5f5f64"
    readonly property color disabledFill: dark ? Qt.rgba(1, 1, 1, 0.08) : Qt.rgba(0, 0, 0, 0.07)
    // The backgrounds a control may stand on, for checking the disabled look against each.
    readonly property var backgrounds: [windowBackground, panelBackground, popoverBackground]
    readonly property color switchOff: dark ? Qt.rgba(1, 1, 1, 0.18) : Qt.rgba(0, 0, 0, 0.14)
    readonly property color switchKnob: dark ? "#e8e8ea" : "white"
    readonly property color menuHighlight: accent
    readonly property color menuHighlightLabel: "white"
    readonly property real controlRadius: 8
    // The control sizes the views name by word, one height each, every size taller than the one before it.
    readonly property var controlHeights: ({ small: 20, regular: 26, large: 32, extraLarge: 40 })
    // The height of the size named `size` ("small", "regular", "large", "extraLarge").
    function controlHeight(size) {
        const height = controlHeights[size]
        if (height === undefined)
            console.warn("Theme: no control size", size)
        return height !== undefined ? height : controlHeights.regular
    }
    readonly property real menuRadius: 10
    readonly property real toolTipDelay: 600

    // The standard named colours, each a little brighter in the dark scheme.
    readonly property color red: dark ? "#ff453a" : "#ff3b30"
    readonly property color orange: dark ? "#ff9f0a" : "#ff9500"
    readonly property color yellow: dark ? "#ffd60a" : "#ffcc00"
    readonly property color green: dark ? "#30d158" : "#34c759"
    readonly property color mint: dark ? "#63e6e2" : "#00c7be"
    readonly property color teal: dark ? "#40c8e0" : "#30b0c7"
    readonly property color cyan: dark ? "#64d2ff" : "#32ade6"
    readonly property color blue: dark ? "#0a84ff" : "#007aff"
    readonly property color indigo: dark ? "#5e5ce6" : "#5856d6"
    readonly property color purple: dark ? "#bf5af2" : "#af52de"
    readonly property color pink: dark ? "#ff375f" : "#ff2d55"
    readonly property color brown: dark ? "#ac8e68" : "#a2845e"
    readonly property color gray: dark ? "#98989d" : "#8e8e93"
    // The Anticipate Workloads colour, given as hue, saturation and brightness.
    readonly property color anticipation: Qt.hsva(0.88, 0.72, 0.86, 1)
    readonly property color accent: blue
    // The keyboard focus ring around a control.
    readonly property color focusRing: Qt.rgba(accent.r, accent.g, accent.b, 0.7)

    // A colour by its name ("orange", "indigo", …); the label colour for a name it does not know.
    function named(name) {
        switch (name) {
        case "red": return red
        case "orange": return orange
        case "yellow": return yellow
        case "green": return green
        case "mint": return mint
        case "teal": return teal
        case "cyan": return cyan
        case "blue": return blue
        case "indigo": return indigo
        case "purple": return purple
        case "pink": return pink
        case "brown": return brown
        case "gray": return gray
        case "anticipation": return anticipation
        case "accent": return accent
        }
        return label
    }

    // Spacing and radii, in device-independent pixels.
    readonly property real panelPadding: 16
    readonly property real panelSpacing: 16
    readonly property real groupSpacing: 8
    readonly property real cardRadius: 16
    readonly property real bannerRadius: 20
    readonly property real menuBarWidth: 340
    readonly property real windowWidth: 420

    // Type scale.
    // Roboto: its digits share one width, so readings do not jitter as they change.
    readonly property string fontFamily: "Roboto"
    readonly property real largeTitleSize: 26
    readonly property real titleSize: 22
    readonly property real title2Size: 17
    readonly property real title3Size: 15
    readonly property real headlineSize: 13
    readonly property real bodySize: 13
    readonly property real calloutSize: 12
    readonly property real subheadlineSize: 11
    readonly property real captionSize: 10
    readonly property real caption2Size: 10
}
