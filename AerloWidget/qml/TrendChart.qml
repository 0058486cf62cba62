import QtQuick
import Aerlo.Widget

// The last minutes' temperatures as a washed curve without axes, and the held target as a dashed line.
Item {
    id: chart

    property var trend: ({})

    Accessible.role: Accessible.Chart
    Accessible.name: trend.accessibleName || ""

    WidgetText {
        visible: !chart.trend.shows
        anchors.centerIn: parent
        text: qsTr("Collecting trend…")
        font.pixelSize: 10
        color: WidgetTheme.secondaryLabel
    }

    // The presenter hands over a new trend only when it changed, and the curve redraws only then.
    TrendCurve {
        anchors.fill: parent
        visible: chart.trend.shows === true
        trend: chart.trend
        accent: WidgetTheme.accent
    }
}
