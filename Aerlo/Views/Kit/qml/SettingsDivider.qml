import QtQuick

// The line between two rows of a card, starting under the row titles (14 + 28 + 12 from the leading edge).
Item {
    implicitHeight: 1
    Rectangle {
        x: 54
        width: parent.width - 54
        height: 1
        color: Theme.separator
    }
}
