import QtQuick
import Aerlo.Kit

// Text in the app's type: plain text only (never rich), the headline size and the label colour unless set. Set to
// wrap, its lines break only between words, in Chinese and Japanese too.
Text {
    id: block
    textFormat: Text.PlainText
    color: Theme.label
    font.family: Theme.fontFamily
    font.pixelSize: Theme.headlineSize
    wrapMode: Text.NoWrap

    WholeWords {
        target: block
        active: block.wrapMode !== Text.NoWrap
    }
}
