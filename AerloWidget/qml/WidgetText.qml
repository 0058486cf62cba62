import QtQuick
import Aerlo.Widget

// Text in the app's type, as the app's own views draw it; plain text only (never rich).
Text {
    textFormat: Text.PlainText
    font.family: WidgetTheme.fontFamily
}
