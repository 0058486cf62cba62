import QtQuick
import Aerlo.Kit
import QtQuick.Templates as T

// A line between groups of menu entries.
T.MenuSeparator {
    implicitWidth: 180
    implicitHeight: 9
    topPadding: 4
    bottomPadding: 4
    leftPadding: 8
    rightPadding: 8
    contentItem: Rectangle { implicitHeight: 1; color: Theme.separator }
}
