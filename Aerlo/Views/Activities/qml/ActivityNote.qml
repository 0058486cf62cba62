import QtQuick
import Aerlo.Activities

Text {
    property int lines: 1

    font.family: ActivityLook.fontFamily
    font.pixelSize: 11
    color: ActivityLook.secondary
    maximumLineCount: lines
    wrapMode: Text.Wrap
    elide: Text.ElideRight
    textFormat: Text.PlainText
}
