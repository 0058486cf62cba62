import QtQuick

// Makes a clickable item a keyboard stop: laid over it (anchors.fill), Tab reaches it, Space or Return does what
// a click does (`activated`), and the focus ring shows around it meanwhile. A window's default button takes
// Return first where it has one.
Item {
    id: stop

    // The corner radius of the item it stands for.
    property real radius: 0
    // Focused by the keyboard: a plain item takes focus from nothing else.
    readonly property bool visualFocus: activeFocus

    signal activated()

    activeFocusOnTab: true
    Keys.onSpacePressed: stop.activated()
    Keys.onReturnPressed: stop.activated()
    Keys.onEnterPressed: stop.activated()

    FocusRing { controlRadius: stop.radius }
}
