import QtQuick
import Aerlo.Kit

// Learning & Insights: a tab picker over the chosen tab's page. The tab is stored at once and chosen again at
// the next visit; each tab is made afresh when chosen.
Item {
    id: page

    required property QtObject insights
    required property QtObject diagnostics
    signal navigate(string destination)
    signal openBenchmark()

    readonly property var tabs: ["overview", "thermal", "workloads", "performance"]

    SegmentedPicker {
        id: picker
        objectName: "tabPicker"
        y: 12
        anchors.horizontalCenter: parent.horizontalCenter
        options: page.insights.tabTitles
        currentIndex: Math.max(0, page.tabs.indexOf(page.insights.tab))
        Accessible.name: qsTr("Category")
        onChosen: (index) => page.insights.tab = page.tabs[index]
    }

    Loader {
        id: content
        objectName: "tabContent"
        anchors.top: picker.bottom
        anchors.topMargin: 4
        anchors.bottom: parent.bottom
        width: parent.width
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
