import QtQuick
import Aerlo.Activities
import QtQuick.Layouts

// The cooling card: the gauge on the left; the title, the headline, the recent curve and the fan meter beside it.
RowLayout {
    id: picture
    property var attributes
    property var state
    property var cooling
    property real gaugeWidth: 138

    spacing: 16
    HeatGauge {
        cooling: picture.cooling
        line: 11
        Layout.preferredWidth: picture.gaugeWidth
        Layout.preferredHeight: 0.66 * picture.gaugeWidth
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        spacing: 6
        ActivityTitle { attributes: picture.attributes; state: picture.state }
        ActivityHeadline { visible: !picture.cooling.isStandby; text: picture.state.headline; Layout.fillWidth: true }
        CoolingCurve {
            visible: picture.cooling.recent.length >= 2
            cooling: picture.cooling
            Layout.fillWidth: true
            Layout.preferredHeight: 24
        }
        FanMeter { visible: picture.cooling.fan !== undefined; fan: picture.cooling.fan || 0 }
    }
}
