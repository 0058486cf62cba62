import QtQuick
import Aerlo.Kit

// Learning & Insights: the chosen tab's page, with the tab picker in the window's title bar in place of the
// page's title. The tab is stored at once and chosen again at the next visit; each tab is made afresh when chosen.
Item {
    id: page

    required property QtObject insights
    required property QtObject diagnostics
    signal navigate(string destination)
    signal openBenchmark()

    readonly property var tabs: ["overview", "thermal", "workloads", "performance"]

    // The presenter works out the learning signature only while a page shows it.
    readonly property bool isShown: visible && Window.window !== null && Window.window.visible
    property bool watching: false
    function watch(on) {
        if (on === watching)
            return
        watching = on
        insights.watchSignature(on)
    }
    onIsShownChanged: watch(isShown)
    Component.onCompleted: watch(isShown)
    Component.onDestruction: watch(false)

    // The tab picker, shown in the window's title bar instead of the title.
    readonly property bool toolbarReplacesTitle: true
    property Component toolbar: SegmentedPicker {
        objectName: "tabPicker"
        options: page.insights.tabTitles
        currentIndex: Math.max(0, page.tabs.indexOf(page.insights.tab))
        Accessible.name: qsTr("Category")
        onChosen: (index) => page.insights.tab = page.tabs[index]
    }

    // When what the tabs summarise moves on (the learning signature), the content settles in as a critically
    // damped spring of about half a second would; switching tabs makes the new tab at once.
    Connections {
        target: page.insights
        function onSignatureChanged() { if (!Appearance.reduceMotion) settle.restart() }
    }
    ParallelAnimation {
        id: settle
        NumberAnimation { target: content; property: "opacity"; from: 0.55; to: 1; duration: 500; easing.type: Easing.OutCubic }
        NumberAnimation { target: rise; property: "y"; from: 8; to: 0; duration: 500; easing.type: Easing.OutCubic }
    }

    Loader {
        id: content
        objectName: "tabContent"
        transform: Translate { id: rise }
        anchors.fill: parent
        onSourceComponentChanged: settle.complete()
        sourceComponent: {
            switch (page.insights.tab) {
            case "thermal": return thermal
            case "workloads": return workloads
            case "performance": return performance
            }
            return overview
        }
    }

    Component {
        id: overview
        OverviewTab { insights: page.insights; onNavigate: (destination) => page.navigate(destination) }
    }
    Component { id: thermal; ThermalTab { insights: page.insights } }
    Component { id: workloads; WorkloadsTab { insights: page.insights } }
    Component {
        id: performance
        PerformanceTab { insights: page.insights; onOpenBenchmark: page.openBenchmark() }
    }
}
