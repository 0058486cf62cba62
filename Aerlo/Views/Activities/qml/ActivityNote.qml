import QtQuick
import Aerlo.Activities

// A note under an activity's picture: its lines break only between words, in Chinese and Japanese too.
Text {
    id: note
    property int lines: 1

    font.family: ActivityLook.fontFamily
    font.pixelSize: 11
    color: ActivityLook.secondary
    maximumLineCount: lines
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    textFormat: Text.PlainText

    WholeWords {
        target: note
        active: note.wrapMode !== Text.NoWrap
    }
}
