import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit

// The first run: five pages in one fixed 460 × 560 view, the step dots and the navigation bar with the main
// button (Return presses it). Each page is made anew when it is entered, so its entrance plays every time.
Item {
    id: view

    required property QtObject presenter
    property url appIcon
    // Whether the desktop has a tray for Aerlo's icon.
    property bool hasTray: true

    implicitWidth: 460
    implicitHeight: 560

    readonly property var pages: [welcome, modes, helper, sharing, preferences]

    function show(page) {
        const component = pages[Math.min(Math.max(page, 0), pages.length - 1)]
        if (stack.depth === 0)
            stack.push(component, {}, StackView.Immediate)
        else
            stack.replace(component)
    }

    Component.onCompleted: show(presenter.page)
    Connections {
        target: view.presenter
        function onPageChanged() { view.show(view.presenter.page) }
    }

    Component { id: welcome; WelcomePage { appIcon: view.appIcon } }
    Component { id: modes; ModesPage {} }
    Component { id: helper; HelperPage { presenter: view.presenter; appIcon: view.appIcon } }
    Component { id: sharing; SharingPage { presenter: view.presenter } }
    Component { id: preferences; PreferencesPage { presenter: view.presenter; hasTray: view.hasTray } }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        anchors.topMargin: 36
        anchors.bottomMargin: 24
        spacing: 0

        StackView {
            id: stack
            objectName: "pages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // A page taller than its room (a long error) never draws over the dots.
            clip: true
            // The old page leaves upwards while the new one rises in from below, both fading.
            replaceEnter: Transition {
                ParallelAnimation {
                    Spring { property: "opacity"; from: 0; to: 1; response: 0.3 }
                    Spring { property: "y"; from: 16; to: 0; response: 0.3 }
                }
            }
            replaceExit: Transition {
                ParallelAnimation {
                    Spring { property: "opacity"; from: 1; to: 0; response: 0.3 }
                    Spring { property: "y"; from: 0; to: -16; response: 0.3 }
                }
            }
        }

        Row {
            id: dots
            objectName: "stepDots"
            Layout.alignment: Qt.AlignHCenter
            spacing: 6
            Accessible.role: Accessible.Indicator
            Accessible.name: view.presenter.stepLabel
            Repeater {
                model: view.presenter.pageCount
                Rectangle {
                    width: index === view.presenter.page ? 18 : 6
                    height: 6
                    radius: 3
                    color: index === view.presenter.page ? Theme.label : Theme.tertiaryLabel
                    Behavior on width { Spring { response: 0.3 } }
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 16
            spacing: 10

            PanelText {
                objectName: "continueWithoutSharing"
                visible: view.presenter.showsContinueWithoutSharing
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Continue without sharing")
                color: Theme.accent
                font.pixelSize: Theme.bodySize
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: view.presenter.continueWithoutSharing()
                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -6
                    cursorShape: Qt.PointingHandCursor
                    onClicked: view.presenter.continueWithoutSharing()
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                GlassButton {
                    objectName: "back"
                    controlSize: "large"
                    visible: view.presenter.showsBack
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    text: qsTr("Back")
                    onClicked: view.presenter.back()
                }
                GlassButton {
                    objectName: "mainButton"
                    controlSize: "large"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    isProminent: true
                    enabled: view.presenter.mainButtonEnabled
                    text: view.presenter.mainButtonTitle
                    onClicked: view.presenter.pressMain()
                }
            }
        }
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: view.presenter.mainButtonEnabled
        onActivated: view.presenter.pressMain()
    }
}
