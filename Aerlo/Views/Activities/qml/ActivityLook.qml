pragma Singleton
import QtQuick
import Aerlo.Activities

// The live activities' light or dark look and the standard text styles on it.
QtObject {
    property bool dark: false

    readonly property color primary: dark ? Qt.rgba(1, 1, 1, 0.92) : Qt.rgba(0, 0, 0, 0.88)
    readonly property color secondary: dark ? Qt.rgba(0.92, 0.92, 0.96, 0.6) : Qt.rgba(0.24, 0.24, 0.26, 0.62)
    readonly property color tertiary: dark ? Qt.rgba(0.92, 0.92, 0.96, 0.32) : Qt.rgba(0.24, 0.24, 0.26, 0.34)
    readonly property color cardBackground: dark ? "#1c1c1e" : "#f4f4f6"
    readonly property string fontFamily: "Roboto"

    // `colour` at `opacity`.
    function faded(colour, opacity) { return Qt.rgba(colour.r, colour.g, colour.b, colour.a * opacity) }
}
