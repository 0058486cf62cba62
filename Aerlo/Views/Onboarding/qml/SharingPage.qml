import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// Page 4: what Aerlo shares with its maker and how. The choice itself is the navigation bar's: "Continue"
// shares, "Continue without sharing" does not.
ColumnLayout {
    id: page

    required property QtObject presenter
    property bool appeared: false
    property bool reduceMotion: Appearance.reduceMotion

    spacing: 0
    Component.onCompleted: appeared = true

    Spacer {}
    Headline {
        Layout.fillWidth: true
        //: A two-line headline: the line break splits it into its first line and its second, greyer one.
        text: qsTr("Help make Aerlo\nbetter for your Mac.")
        isShown: page.appeared
        reduceMotion: page.reduceMotion
    }
    InfoRow {
        id: analytics
        Layout.fillWidth: true
        Layout.topMargin: 28
        symbol: "chart.bar.xaxis"
        tint: Theme.blue
        title: qsTr("Share Analytics")
        detail: qsTr("Your Mac's model and how you use Aerlo.")
    }
    InfoRow {
        id: improvement
        Layout.fillWidth: true
        Layout.topMargin: 22
        symbol: "wrench.and.screwdriver.fill"
        tint: Theme.orange
        title: qsTr("Share Improvement Data")
        detail: qsTr("Fan, sensor and noise measurements from this Mac.")
    }
    InfoRow {
        id: privacy
        Layout.fillWidth: true
        Layout.topMargin: 22
        symbol: "hand.raised.fill"
        tint: Theme.indigo
        title: qsTr("Private by Design")
        detail: qsTr("Shared data is only used to improve Aerlo. Nothing sensitive is ever shared.")
        PanelText {
            objectName: "privacyLink"
            text: qsTr("See how Aerlo manages privacy")
            font.pixelSize: Theme.calloutSize
            font.underline: linkArea.containsMouse
            color: Theme.accent
            Accessible.role: Accessible.Link
            Accessible.name: text
            Accessible.onPressAction: page.presenter.openPrivacyPolicy()
            MouseArea {
                id: linkArea
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: page.presenter.openPrivacyPolicy()
            }
        }
        Row {
            objectName: "browserFailure"
            Layout.fillWidth: true
            Layout.topMargin: 6
            visible: page.presenter.browserFailure.length > 0
            spacing: 6
            Icon {
                name: "exclamationmark.triangle.fill"
                size: 14
                color: Theme.orange
            }
            PanelText {
                objectName: "browserFailureText"
                width: parent.width - 20
                text: page.presenter.browserFailure
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.orange
                font.pixelSize: Theme.calloutSize
            }
        }
    }
    Spacer { Layout.minimumHeight: 24 }
    Spacer {}

    Reveal { target: analytics; isShown: page.appeared; delay: 0.3; reduceMotion: page.reduceMotion }
    Reveal { target: improvement; isShown: page.appeared; delay: 0.42; reduceMotion: page.reduceMotion }
    Reveal { target: privacy; isShown: page.appeared; delay: 0.54; reduceMotion: page.reduceMotion }
}
