import QtQuick
import QtQuick.Controls
import Aerlo.Kit
import Aerlo.Settings
import Aerlo.Benchmark
import Aerlo.Health
import Aerlo.Insights

// The detail column: a title bar (with a back button while a page is pushed) over the page on top of the stack:
// the tab's own page, or the last page pushed on it.
Item {
    id: detail

    required property QtObject presenter
    property QtObject language
    property url appIcon

    readonly property string tab: presenter.tab
    readonly property var path: presenter.path
    readonly property string current: path.length > 0 ? path[path.length - 1] : ""
    readonly property string title: current.length > 0 ? SettingsLogic.destinationTitle(current)
                                                        : SettingsLogic.tabTitle(tab)
    // A page whose toolbar stands in the bar instead of its title (Learning & Insights' tab picker).
    readonly property bool toolbarReplacesTitle: page.item !== null && page.item.toolbarReplacesTitle === true
    readonly property string backTitle: path.length > 1 ? SettingsLogic.destinationTitle(path[path.length - 2])
                                                        : SettingsLogic.tabTitle(tab)
    // A picker in place of the title keeps every segment on one line, as a segmented control does; the back
    // button's title is shortened to leave it that room, as toolbars shorten it, down to the chevron alone.
    readonly property real backRoom: toolbarReplacesTitle && toolbar.item && toolbar.item.naturalWidth !== undefined
                                     ? bar.width - titleRow.x - 12 - toolbar.item.naturalWidth - 12
                                     : bar.width - titleRow.x - 12

    Rectangle {
        id: bar
        width: parent.width
        height: 44
        color: Theme.windowBackground

        Row {
            id: titleRow
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            GlassButton {
                id: backButton
                objectName: "backButton"
                visible: detail.path.length > 0
                anchors.verticalCenter: parent.verticalCenter
                controlHeight: 28
                text: backFit.elidedText.length > 1 || backFit.elidedText === backFit.text ? "‹ " + backFit.elidedText
                                                                                           : "‹"
                Accessible.name: "‹ " + detail.backTitle
                onClicked: detail.presenter.pop()

                // The title in what the room leaves after the capsule's ends (13 points each) and the chevron.
                TextMetrics {
                    id: backFit
                    font: backButton.contentItem.font
                    text: detail.backTitle
                    elide: Text.ElideRight
                    elideWidth: detail.backRoom - 26 - chevron.advanceWidth
                }
                TextMetrics {
                    id: chevron
                    font: backButton.contentItem.font
                    text: "‹ "
                }
            }
            PanelText {
                objectName: "pageTitle"
                visible: !detail.toolbarReplacesTitle
                anchors.verticalCenter: parent.verticalCenter
                text: detail.title
                font.pixelSize: Theme.title3Size
                font.weight: Font.DemiBold
            }
        }
        // A page's own controls for the bar, in its centre unless that would put them over the back button or the
        // title.
        Loader {
            id: toolbar
            readonly property real leading: titleRow.x + titleRow.width + (titleRow.width > 0 ? 12 : 0)
            x: Math.max(leading, (bar.width - width) / 2)
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: page.item && page.item.toolbar !== undefined ? page.item.toolbar : null
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.separator
        }
    }

    Loader {
        id: page
        objectName: "page"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    // The page shown: the last page pushed, or the tab's own.
    function componentFor() {
        // Each drill-down page arrives with the feature it belongs to.
        if (current === "temperatureMode")
            return temperatureMode
        if (current === "focus")
            return focusPage
        if (current === "overallProfile")
            return overallProfile
        if (current === "diagnose")
            return diagnose
        if (current === "learningInsights")
            return learningInsights
        if (current === "plusDiagnostics")
            return plusDiagnostics
        if (current === "learningData")
            return learningData
        if (current === "calibrationRecords")
            return calibrationRecords
        if (current === "noise")
            return noisePage
        if (current.length > 0)
            return unavailable
        if (!SettingsLogic.isTabAvailable(tab))
            return unavailable
        switch (tab) {
        case "general": return general
        case "fanControl": return fanControl
        case "health": return health
        case "widget": return widget
        case "liveActivity": return liveActivity
        case "notifications": return notifications
        // Without an update key only checking is missing; the tab says so and keeps the release notes.
        case "updates": return detail.presenter.releaseNotes ? updates : unavailable
        case "about": return about
        }
        return unavailable
    }
    // Another tab or page is made afresh, even from the same component, so no view state (a confirmation, a sheet)
    // carries over.
    readonly property string pageKey: tab + "/" + presenter.pathText
    onPageKeyChanged: show()
    Component.onCompleted: show()
    function show() {
        page.active = false
        page.sourceComponent = componentFor()
        page.active = true
    }

    Component { id: unavailable; UnavailablePage { title: detail.title } }
    Component { id: general; GeneralSettings { presenter: detail.presenter; language: detail.language } }
    Component { id: fanControl; FanControlSettings { presenter: detail.presenter } }
    Component {
        id: health
        HealthPage {
            health: detail.presenter.health
            onNavigate: (destination) => detail.presenter.push(destination)
        }
    }
    Component { id: calibrationRecords; CalibrationRecordsView { records: detail.presenter.health.records } }
    Component { id: widget; WidgetSettingsPage { presenter: detail.presenter } }
    Component { id: liveActivity; LiveActivitySettings { presenter: detail.presenter } }
    Component { id: notifications; NotificationSettings { presenter: detail.presenter } }
    Component { id: updates; UpdateSettings { presenter: detail.presenter } }
    Component { id: focusPage; FocusPage { presenter: detail.presenter } }
    Component { id: noisePage; NoisePage { presenter: detail.presenter } }
    Component { id: temperatureMode; TemperatureModePage { presenter: detail.presenter } }
    Component { id: overallProfile; OverallProfilePage { presenter: detail.presenter } }
    Component { id: diagnose; DiagnosePage { presenter: detail.presenter } }
    Component {
        id: learningInsights
        LearningInsightsPage {
            insights: detail.presenter.insights
            diagnostics: detail.presenter.plusDiagnostics
            onNavigate: (destination) => detail.presenter.push(destination)
            onOpenBenchmark: if (detail.presenter.benchmark) benchmarkSheet.active = true
        }
    }
    Component { id: learningData; LearningDataPage { insights: detail.presenter.insights } }
    Component {
        id: plusDiagnostics
        PlusDiagnosticsPage {
            presenter: detail.presenter.plusDiagnostics
            onOpenBenchmark: if (detail.presenter.benchmark) benchmarkSheet.active = true
        }
    }
    // The Thermal Benchmark sheet of the diagnostics page, made afresh each time it opens.
    Loader {
        id: benchmarkSheet
        active: false
        sourceComponent: ThermalBenchmarkSheet {
            objectName: "benchmarkSheet"
            presenter: detail.presenter.benchmark
            Component.onCompleted: open()
            onClosed: benchmarkSheet.active = false
        }
    }
    Component { id: about; AboutSettings { presenter: detail.presenter; appIcon: detail.appIcon } }
}
