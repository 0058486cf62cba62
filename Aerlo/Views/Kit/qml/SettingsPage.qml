import QtQuick
import QtQuick.Controls

// A scrolling settings page: its sections in a column, 28 apart, padded 24, kept at the top when the content
// changes size.
ScrollView {
    id: page

    default property alias sections: column.data

    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    Column {
        id: column
        x: 24
        y: 24
        width: page.availableWidth - 48
        spacing: 28
        bottomPadding: 24
    }
}
