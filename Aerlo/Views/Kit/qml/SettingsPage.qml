import QtQuick
import QtQuick.Controls

// A scrolling settings page: its sections in a column, 28 apart, padded 24, kept at the top when the content
// changes size. The control the keyboard moves to is scrolled into view.
ScrollView {
    id: page

    default property alias sections: column.data

    contentWidth: availableWidth
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    // Padded inside the column, so the scroll height counts the top and the bottom margin alike.
    Column {
        id: column
        objectName: "pageColumn"
        x: 24
        width: page.availableWidth - 48
        spacing: 28
        topPadding: 24
        bottomPadding: 24

        // Inside the column: a second child of the scroll view would stop it sizing its content.
        FocusScroller {
            flickable: page.contentItem
            within: column
        }
    }
}
