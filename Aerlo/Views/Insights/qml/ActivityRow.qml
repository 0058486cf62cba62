import QtQuick
import Aerlo.Kit

// One learned activity: what it is (the app's icon where the desktop has one), how often it was seen and
// whether it prepares cooling, and the system power that follows it.
SettingsRow {
    id: row

    property var activity: ({})

    symbol: activity.symbol ?? "macwindow"
    tint: Theme[activity.tint ?? "blue"]
    title: activity.name ?? ""
    subtitle: activity.status ?? ""
    image: activity.icon ?? ""
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ", " + subtitle + ", " + (activity.power ?? "")

    PanelText {
        text: row.activity.power ?? ""
        font.pixelSize: Theme.bodySize
        color: row.activity.reliable ? Theme.secondaryLabel : Theme.tertiaryLabel
    }
}
