import QtQuick
import Aerlo.Kit
import Aerlo.Panel
import QtQuick.Controls

// The main panel, in the main window (420 wide, readout and More menu in the window's toolbar) or in the
// menu-bar panel (340 wide, with its own header row). From top to bottom: the header row, the helper banner,
// the model's error, then a progress indicator before the first readings, a notice when the SMC cannot be
// reached or the Mac has no controllable fans, or the mode picker above the chosen mode's panel. It keeps no
// state of its own.
Rectangle {
    id: view

    property var model
    property bool isMenuBar: false

    readonly property var banner: PanelLogic.helperBanner(model.helperStatus, model.helperIsSystemService)
    readonly property bool hasBanner: banner.title !== undefined
    readonly property bool showsModes: model.hasLoaded && model.fans.length > 0
    // No fans because nothing answered: said with its cause, in place of the reader's own (English) error.
    readonly property bool cannotReachSmc: model.hasLoaded && model.fans.length === 0 && model.smcUnreachable
    readonly property bool reachesBottom: showsModes && modePanel.item !== null && modePanel.item.reachesBottom

    width: isMenuBar ? Theme.menuBarWidth : Theme.windowWidth
    implicitWidth: width
    implicitHeight: column.implicitHeight + Theme.panelPadding + (reachesBottom ? 0 : Theme.panelPadding)
    color: isMenuBar ? Theme.panelBackground : Theme.windowBackground

    Column {
        id: column
        x: Theme.panelPadding
        y: Theme.panelPadding
        width: view.width - 2 * Theme.panelPadding
        spacing: Theme.panelSpacing

        Item {
            objectName: "headerRow"
            visible: view.isMenuBar
            width: parent.width
            height: 28
            TemperatureReadout {
                anchors.verticalCenter: parent.verticalCenter
                model: view.model
            }
            MoreMenu {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                model: view.model
                isMenuBar: true
            }
        }

        Notice {
            objectName: "helperBanner"
            visible: view.hasBanner
            width: parent.width
            title: view.hasBanner ? view.banner.title : ""
            message: view.hasBanner ? view.banner.message : ""
            buttonText: view.hasBanner ? view.banner.button : ""
            buttonEnabled: view.model.helperStatus !== "installing"
            // Installing again is also how a refused approval is asked for once more.
            onClicked: view.model.installHelper()
        }

        Row {
            objectName: "errorLabel"
            visible: view.model.errorMessage.length > 0 && !view.cannotReachSmc
            width: parent.width
            spacing: 6
            Icon {
                name: "exclamationmark.triangle.fill"
                size: 14
                color: Theme.orange
            }
            PanelText {
                width: parent.width - 20
                text: view.model.errorMessage
                wrapMode: Text.Wrap
                color: Theme.orange
                font.pixelSize: Theme.calloutSize
            }
        }

        Row {
            objectName: "settingsNotice"
            visible: view.model.settingsNotice.length > 0
            width: parent.width
            spacing: 6
            Icon {
                name: "info.circle"
                size: 14
                color: Theme.secondaryLabel
            }
            PanelText {
                width: parent.width - 20
                text: view.model.settingsNotice
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
            }
        }

        SaveProblemNotice {
            objectName: "saveProblem"
            width: parent.width
            reason: view.model.saveProblem
        }

        ProgressRing {
            objectName: "progress"
            visible: !view.model.hasLoaded
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Column {
            objectName: "noFans"
            visible: view.model.hasLoaded && view.model.fans.length === 0
            width: parent.width
            topPadding: 12
            bottomPadding: 12
            spacing: 6
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "fan.slash"
                size: 34
                color: Theme.secondaryLabel
            }
            PanelText {
                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "noFansTitle"
                text: view.cannotReachSmc ? qsTr("Can't reach the SMC") : qsTr("No fans found")
                font.pixelSize: Theme.title3Size
                font.weight: Font.DemiBold
            }
            PanelText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                objectName: "noFansMessage"
                text: view.cannotReachSmc
                      ? qsTr("The simulated Mac doesn't answer at %1, so Aerlo can't read its fans. Start Aerlo with scripts/launch, which starts the simulated Mac first.").arg(view.model.smcAddress)
                      : qsTr("This Mac doesn't report any controllable fans.")
                color: Theme.secondaryLabel
                font.pixelSize: Theme.calloutSize
            }
        }

        ModePicker {
            objectName: "modePicker"
            visible: view.showsModes
            width: parent.width
            model: view.model
        }

        Loader {
            id: modePanel
            objectName: "modePanel"
            active: view.showsModes
            visible: active
            width: parent.width
            sourceComponent: view.model.controlMode === "temperature" ? temperaturePanel
                           : view.model.controlMode === "noise" ? noisePanel : fanControls
            onLoaded: entrance.restart()

            ParallelAnimation {
                id: entrance
                NumberAnimation { target: modePanel.item; property: "opacity"; from: 0; to: 1; duration: 220 }
                NumberAnimation { target: modePanel.item; property: "y"; from: 6; to: 0; duration: 260; easing.type: Easing.OutCubic }
            }
        }
    }

    Component {
        id: fanControls
        FanControls { model: view.model }
    }
    Component {
        id: temperaturePanel
        TemperaturePanel { model: view.model }
    }
    Component {
        id: noisePanel
        NoisePanel { model: view.model }
    }
}
