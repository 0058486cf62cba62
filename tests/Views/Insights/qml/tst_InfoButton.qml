import QtQuick
import QtTest
import Aerlo.Kit
import Aerlo.Insights

// A card's information button takes no keyboard focus: Tab goes past it in both directions. A click opens its
// popover in a window of its own, and its text is its hover help.
Item {
    id: root
    width: 500
    height: 400

    Column {
        width: parent.width
        GlassButton { id: before; text: "Before" }
        InsightCard {
            id: card
            width: parent.width
            symbol: "thermometer.medium"
            title: "Thermal Response"
            detail: "How fast each component warms."
            info: "Shown as a time constant."
        }
        GlassButton { id: after; text: "After" }
    }

    TestCase {
        name: "InfoButton"
        when: windowShown

        function test_tabGoesPastItAndAClickOpensIt() {
            const info = findChild(card, "infoButton")
            verify(info.visible)
            before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(after.activeFocus, "Tab from Before lands on " + root.Window.activeFocusItem)
            keyClick(Qt.Key_Backtab)
            verify(before.activeFocus, "Shift-Tab from After lands on " + root.Window.activeFocusItem)
            verify(!info.showing)

            mouseMove(info)
            tryCompare(findChild(info, "infoTip"), "visible", true, eventWaitMs, "the text shows as hover help")
            compare(findChild(info, "infoTip").text, "Shown as a time constant.")
            mouseClick(info)
            verify(info.showing)
            const popover = findChild(info, "infoPopover")
            tryCompare(popover, "opened", true, eventWaitMs)
            // In a window of its own, hanging below the button, so the edge of the card's window cuts none of it.
            verify(popover.popoverWindow.visible)
            verify(popover.popoverWindow.transientParent === root.Window.window)
            const below = info.mapToGlobal(0, info.height)
            verify(popover.popoverWindow.y >= below.y, popover.popoverWindow.y + " above " + below.y)
        }
    }
}
