import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// Page 1: the app's icon, what Aerlo is for, and the promise that the Mac stays protected.
ColumnLayout {
    id: page

    property url appIcon
    property bool appeared: false
    property bool reduceMotion: Appearance.reduceMotion

    spacing: 0
    Component.onCompleted: appeared = true

    Spacer {}
    Image {
        id: icon
        Layout.leftMargin: -6
        Layout.bottomMargin: 18
        Layout.preferredWidth: 76
        Layout.preferredHeight: 76
        source: page.appIcon
        sourceSize: Qt.size(152, 152)
        Accessible.ignored: true
    }
    Headline {
        id: headline
        Layout.fillWidth: true
        //: A two-line headline: the line break splits it into its first line and its second, greyer one.
        text: qsTr("Quiet when you want it.\nCool when you need it.")
        isShown: page.appeared
        reduceMotion: page.reduceMotion
        firstDelay: 0.15
        secondDelay: 0.3
    }
    Spacer { Layout.minimumHeight: 24 }
    Spacer {}
    Rectangle {
        id: card
        Layout.fillWidth: true
        Layout.bottomMargin: 20
        implicitHeight: protection.implicitHeight + 28
        radius: 16
        color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                       Theme.quaternaryFill.a * 0.5)
        RowLayout {
            id: protection
            anchors.fill: parent
            anchors.margins: 14
            spacing: 10
            Icon {
                Layout.alignment: Qt.AlignTop
                name: "checkmark.shield.fill"
                size: Theme.title3Size
                color: Theme.green
            }
            PanelText {
                Layout.fillWidth: true
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.calloutSize
                color: Theme.secondaryLabel
                // The translation is escaped, so no markup of it can slip in; only the bold lead-in's tags are ours.
                //: %1 and %2 open and close the bold lead-in.
                text: escaped(qsTr("%1Your Mac is always protected:%2 if it overheats, macOS takes back control of the fans."))
                      .arg("<b><font color=\"" + Theme.label + "\">").arg("</font></b>")
                function escaped(value) {
                    return value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                }
            }
        }
    }
    Reveal { target: icon; isShown: page.appeared; delay: 0; reduceMotion: page.reduceMotion }
    Reveal { target: card; isShown: page.appeared; delay: 0.55; reduceMotion: page.reduceMotion }
}
