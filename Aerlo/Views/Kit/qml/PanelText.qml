import QtQuick

// Text in the app's type: plain text only (never rich), the headline size and the label colour unless set.
Text {
    textFormat: Text.PlainText
    color: Theme.label
    font.family: Theme.fontFamily
    font.pixelSize: Theme.headlineSize
    wrapMode: Text.NoWrap
}
