import QtQuick
import Aerlo.Activities

Text {
    font.family: ActivityLook.fontFamily
    font.pixelSize: 17
    font.weight: Font.DemiBold
    color: ActivityLook.primary
    maximumLineCount: 1
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 12
    textFormat: Text.PlainText
}
