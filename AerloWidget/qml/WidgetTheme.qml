pragma Singleton
import QtQuick
import Aerlo.Widget

// The widget's colours, light or dark as the desktop prefers (else as the application palette is).
QtObject {
    property bool dark: Appearance.colorScheme === 0 ? palette.window.hslLightness < 0.5 : Appearance.colorScheme === 1
    readonly property SystemPalette palette: SystemPalette {}

    readonly property color background: dark ? "#1f1f21" : "#f6f6f7"
    readonly property color label: dark ? Qt.rgba(1, 1, 1, 0.9) : Qt.rgba(0, 0, 0, 0.87)
    readonly property color secondaryLabel: dark ? Qt.rgba(0.92, 0.92, 0.96, 0.6) : Qt.rgba(0.24, 0.24, 0.26, 0.66)
    readonly property color separator: dark ? Qt.rgba(1, 1, 1, 0.12) : Qt.rgba(0, 0, 0, 0.12)
    readonly property color wash: dark ? Qt.rgba(1, 1, 1, 0.035) : Qt.rgba(0, 0, 0, 0.035)
    readonly property color accent: dark ? "#0a84ff" : "#007aff"
    readonly property color buttonFill: dark ? Qt.rgba(1, 1, 1, 0.07) : Qt.rgba(0, 0, 0, 0.07)
    readonly property color disabledLabel: dark ? "#a8a8ad" : "#6a6a70"
    // The app's type: Roboto, whose digits share one width, so readings do not jitter as they change.
    readonly property string fontFamily: "Roboto"
}
