import QtQuick
import Aerlo.Widget

// Text in the app's type, as the app's own views draw it; plain text only (never rich). Set to wrap, its lines
// break only between words, in Chinese and Japanese too.
Text {
    id: block
    textFormat: Text.PlainText
    font.family: WidgetTheme.fontFamily

    WholeWords {
        target: block
        active: block.wrapMode !== Text.NoWrap
    }
}
