import QtQuick
import QtQuick.Layouts
import Aerlo.Kit

// The optional permissions: notifications (the desktop's notification service), the Focus status (its
// do-not-disturb) and the microphone (the sound server's input). Read when the card first shows and again
// whenever the app comes to the front, so a change made in the desktop's settings shows at once.
Rectangle {
    id: card

    required property QtObject presenter

    implicitHeight: rows.implicitHeight
    radius: 16
    color: Qt.rgba(Theme.quaternaryFill.r, Theme.quaternaryFill.g, Theme.quaternaryFill.b,
                   Theme.quaternaryFill.a * 0.5)

    Component.onCompleted: presenter.refreshPermissions()
    Connections {
        target: Qt.application
        function onStateChanged() {
            if (Qt.application.state === Qt.ApplicationActive)
                card.presenter.refreshPermissions()
        }
    }

    ColumnLayout {
        id: rows
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Repeater {
            model: [
                { key: "notifications", symbol: "bell.fill", tint: Theme.red, title: qsTr("Notifications"),
                  detail: qsTr("When an update is ready"),
                  help: qsTr("This desktop has no notification service.") },
                { key: "focus", symbol: "moon.fill", tint: Theme.indigo, title: qsTr("Focus status"),
                  detail: qsTr("Quieter fans during Focus"),
                  help: qsTr("This desktop doesn't tell apps when Do Not Disturb is on.") },
                { key: "microphone", symbol: "mic.fill", tint: Theme.pink, title: qsTr("Microphone"),
                  detail: qsTr("Only to calibrate Noise mode"),
                  help: qsTr("The sound server has no microphone to record from.") },
            ]
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Item {
                    visible: index > 0
                    Layout.fillWidth: true
                    implicitHeight: 1
                    Rectangle { x: 48; width: parent.width - 48; height: 1; color: Theme.separator }
                }
                PermissionRow {
                    objectName: modelData.key + "Row"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    // 6 rather than 8: the app's type runs taller, and the page must fit its window.
                    Layout.topMargin: 6
                    Layout.bottomMargin: 6
                    symbol: modelData.symbol
                    tint: modelData.tint
                    title: modelData.title
                    detail: modelData.detail
                    refusedHelp: modelData.help
                    permission: modelData.key === "notifications" ? card.presenter.notificationState
                         : modelData.key === "focus" ? card.presenter.focusState : card.presenter.microphoneState
                    opensSettings: card.presenter.opensSettings(modelData.key)
                    onAllow: card.presenter.requestPermission(modelData.key)
                    onOpenSettings: card.presenter.openSettings(modelData.key)
                }
            }
        }
    }
}
