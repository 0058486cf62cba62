import QtQuick
import QtQuick.Layouts

// A flexible space of a page: the spaces of one page share its free height equally.
Item {
    Layout.fillHeight: true
    Layout.preferredHeight: 1000
}
