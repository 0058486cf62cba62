import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Aerlo.Kit
import Aerlo.Noise

// The whole Settings window: the sidebar of tabs and the selected tab's page, with the pages pushed on it, in
// 700 × 460. Every piece of navigation state is the presenter's, so the app can open any page from outside;
// the uninstall sheet shows while the model holds an uninstall stage, the calibration sheet while it wants one.
Rectangle {
    id: view

    required property QtObject presenter
    // The in-app language choice (the app's LanguageChoice).
    property QtObject language
    // The app's icon, which the About tab shows.
    property url appIcon

    implicitWidth: 700
    implicitHeight: 460
    color: Theme.windowBackground

    SaveProblemNotice {
        id: saveProblem
        objectName: "saveProblem"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: visible ? 8 : 0
        height: visible ? implicitHeight : 0
        reason: view.presenter.saveProblem
    }

    RowLayout {
        anchors.top: saveProblem.bottom
        anchors.topMargin: saveProblem.visible ? 8 : 0
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 0

        SettingsSidebar {
            objectName: "sidebar"
            id: sidebar
            Layout.preferredWidth: Math.max(190, sidebar.leastWidth)
            Layout.fillHeight: true
            tabs: view.presenter.sidebarTabs
            selection: view.presenter.tab
            onSelected: (tab) => view.presenter.tab = tab
        }
        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: Theme.separator
        }
        SettingsDetail {
            objectName: "detail"
            Layout.fillWidth: true
            Layout.fillHeight: true
            presenter: view.presenter
            language: view.language
            appIcon: view.appIcon
        }
    }

    CalibrationSheet {
        objectName: "calibrationSheet"
        presenter: view.presenter.calibration
    }

    UninstallSheet {
        objectName: "uninstallSheet"
        presenter: view.presenter
    }
}
