import QtQuick
import Aerlo.Kit
import QtQuick.Templates as T

// The app's pop-up menu of choices: a capsule button with the chosen item and a chevron, opening a list in the
// menu style, as wide as its widest item, with a check mark at the chosen one. `model` is a list of items
// named by `textRole`.
T.ComboBox {
    id: control

    // The widest item's text, so the button and its list never cut an item.
    readonly property real widestText: {
        let widest = 0
        for (let i = 0; i < count; ++i)
            widest = Math.max(widest, metrics.advanceWidth(textAt(i)))
        return Math.ceil(widest)
    }

    implicitWidth: widestText + leftPadding + rightPadding
    implicitHeight: 28
    leftPadding: 12
    rightPadding: 30
    hoverEnabled: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    FontMetrics { id: metrics; font: control.font }

    contentItem: PanelText {
        text: control.displayText
        font: control.font
        color: control.enabled ? Theme.label : Theme.disabledLabel
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    indicator: Icon {
        x: control.width - width - 10
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.down"
        size: 12
        color: control.enabled ? Theme.secondaryLabel : Theme.disabledLabel
    }

    background: Rectangle {
        radius: height / 2
        color: !control.enabled ? Theme.disabledFill : control.hovered || control.popup.visible ? Theme.glassHover : Theme.glass
        border.color: Theme.glassEdge
    }

    FocusRing { controlRadius: control.height / 2 }

    delegate: AppMenuItem {
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        text: control.textRole ? modelData[control.textRole] : modelData
        checkable: true
        checked: index === control.currentIndex
        highlighted: control.highlightedIndex === index
    }

    popup: T.Popup {
        objectName: "choices"
        y: control.height + 4
        // An entry's padding, the space before its check mark and the mark, beside the widest text.
        width: Math.max(control.width, control.widestText + 8 + 10 + 24 + 14 + leftPadding + rightPadding)
        implicitHeight: Math.min(list.contentHeight + topPadding + bottomPadding, 420)
        padding: 5

        contentItem: ListView {
            id: list
            clip: true
            interactive: contentHeight > height
            model: control.delegateModel
            currentIndex: control.highlightedIndex
        }
        background: Rectangle {
            radius: Theme.menuRadius
            color: Theme.popoverBackground
            border.color: Theme.glassEdge
        }
    }
}
