import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit

// Page 3: installing the helper that alone may set fan speeds, following its state (the flow's main button
// waits for it), and the optional permissions below.
ColumnLayout {
    id: page

    required property QtObject presenter
    property url appIcon
    property bool appeared: false
    property bool reduceMotion: Appearance.reduceMotion
    readonly property var look: presenter.helperLook
    readonly property bool ready: presenter.helperStatus === "ready"

    spacing: 0
    Component.onCompleted: appeared = true

    Headline {
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        // What the elements below leave of the page, the last space's 16 points kept.
        room: page.height - 12 - preview.implicitHeight - (page.ready ? 0 : 10 + action.implicitHeight)
              - optionalCaption.Layout.topMargin - optionalCaption.implicitHeight - 6 - permissions.implicitHeight
              - (error.shows ? 12 + error.implicitHeight : 0) - 16
        text: page.look.headline
        isShown: page.appeared
        reduceMotion: page.reduceMotion
    }
    SettingsPreview {
        id: preview
        objectName: "settingsPreview"
        Layout.fillWidth: true
        appIcon: page.appIcon
        isOn: page.look.isOn
        switchOn: page.look.switchOn
        isHighlighted: page.look.isHighlighted
        isDimmed: page.look.isDimmed
        caption: page.look.caption
    }
    GlassButton {
        id: action
        objectName: "helperButton"
        visible: !page.ready
        Layout.fillWidth: true
        Layout.topMargin: 10
        isProminent: true
        controlSize: "large"
        enabled: !page.look.busy
        text: page.look.button
        onClicked: page.presenter.installHelper()
        Spinner {
            objectName: "helperSpinner"
            visible: page.look.busy
            busy: visible
            width: 18
            height: 18
            anchors.verticalCenter: parent.verticalCenter
            x: (parent.width - parent.contentItem.implicitWidth) / 2 - width - 8
        }
    }
    PanelText {
        id: optionalCaption
        Layout.topMargin: page.ready ? 34 : 16
        Layout.bottomMargin: 6
        Layout.leftMargin: 4
        text: qsTr("Optional · You can change these later")
        font.pixelSize: Theme.captionSize
        color: Theme.secondaryLabel
    }
    OptionalPermissions {
        id: permissions
        objectName: "optionalPermissions"
        Layout.fillWidth: true
        presenter: page.presenter
    }
    RowLayout {
        id: error
        readonly property bool shows: page.presenter.helperError.length > 0
        objectName: "helperError"
        visible: shows
        Layout.fillWidth: true
        Layout.topMargin: 12
        spacing: 6
        Icon {
            Layout.alignment: Qt.AlignTop
            name: "exclamationmark.triangle.fill"
            size: Theme.calloutSize
            color: Theme.orange
        }
        PanelText {
            Layout.fillWidth: true
            text: page.presenter.helperError
            font.pixelSize: Theme.calloutSize
            color: Theme.orange
            wrapMode: Text.Wrap
        }
    }
    Spacer { Layout.minimumHeight: 16 }

    Reveal { target: preview; isShown: page.appeared; delay: 0.3; reduceMotion: page.reduceMotion }
    Reveal { target: action; isShown: page.appeared; delay: 0.45; reduceMotion: page.reduceMotion }
    Reveal { target: optionalCaption; isShown: page.appeared; delay: 0.55; reduceMotion: page.reduceMotion }
    Reveal { target: permissions; isShown: page.appeared; delay: 0.62; reduceMotion: page.reduceMotion }
}
