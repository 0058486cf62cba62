import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// Page 2: the three ways to run the fans, each with a bar that grows to show how far it lets them go.
ColumnLayout {
    id: page

    property bool appeared: false
    property bool reduceMotion: Appearance.reduceMotion

    spacing: 0
    Component.onCompleted: appeared = true

    Spacer {}
    Headline {
        Layout.fillWidth: true
        //: A two-line headline: the line break splits it into its first line and its second, greyer one.
        text: qsTr("Three ways to run\nyour fans.")
        isShown: page.appeared
        reduceMotion: page.reduceMotion
        firstDelay: 0
        secondDelay: 0.12
    }
    ModeRow {
        id: speed
        objectName: "speedRow"
        Layout.fillWidth: true
        Layout.topMargin: 28
        symbol: "gauge.with.dots.needle.50percent"
        tint: Theme.blue
        title: qsTr("Speed")
        detail: qsTr("Pin the fans at any speed, or Max.")
        fill: 0.45
        isShown: page.appeared
    }
    ModeRow {
        id: temperature
        Layout.fillWidth: true
        Layout.topMargin: 22
        symbol: "thermometer.medium"
        tint: Theme.orange
        title: qsTr("Temperature")
        detail: qsTr("Pick a target and Aerlo keeps adjusting the fans to hold it.")
        fill: 0.62
        isShown: page.appeared
    }
    ModeRow {
        id: noise
        Layout.fillWidth: true
        Layout.topMargin: 22
        symbol: "waveform"
        tint: Theme.pink
        title: qsTr("Noise")
        detail: qsTr("Never louder than the level you choose.")
        fill: 0.3
        isShown: page.appeared
    }
    PanelText {
        id: footer
        Layout.fillWidth: true
        Layout.topMargin: 26
        text: qsTr("Switch any time. Auto always hands the fans back to macOS.")
        color: Theme.secondaryLabel
        font.pixelSize: Theme.calloutSize
        wrapMode: Text.Wrap
    }
    Spacer { Layout.minimumHeight: 24 }
    Spacer {}

    Reveal { target: speed; isShown: page.appeared; delay: 0.3; reduceMotion: page.reduceMotion }
    Reveal { target: temperature; isShown: page.appeared; delay: 0.42; reduceMotion: page.reduceMotion }
    Reveal { target: noise; isShown: page.appeared; delay: 0.54; reduceMotion: page.reduceMotion }
    Reveal { target: footer; isShown: page.appeared; delay: 0.7; reduceMotion: page.reduceMotion }
}
