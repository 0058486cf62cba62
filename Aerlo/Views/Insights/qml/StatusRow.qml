import QtQuick
import Aerlo.Kit

// One learning capability: its symbol, name and sentence, with the status word at the trailing edge in the
// status's colour (`look`: {colour, medium} from the presenter).
SettingsRow {
    id: row

    property string statusTitle
    property string detail
    property var look: ({ colour: "secondaryLabel", medium: false })

    subtitle: detail
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ", " + statusTitle + ", " + detail

    PanelText {
        objectName: "statusWord"
        text: row.statusTitle
        font.pixelSize: Theme.bodySize
        font.weight: row.look.medium ? Font.Medium : Font.Normal
        color: Theme[row.look.colour] !== undefined ? Theme[row.look.colour] : Theme.secondaryLabel
    }
}
