import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Aerlo.Kit

// A sheet: a window of its own at its own size (`sheetSize`), modal to the window that holds it, which it never
// has to fit. It opens over that window's centre, kept whole in the screen's work area when the window stands near
// an edge or a panel, also as it grows; on a screen too small for it, it takes the work area. It stays out of the taskbar and hides while its window is
// closed, coming back with it. Keys go to it while it shows, also when its window is made active behind it
// (`SheetKeyboard`), and the shortcuts of its window's menus work from it. It closes only through its own buttons
// unless `closesOnEscape` is set, or a `closePolicy` that lets a press outside close it takes a click on its window;
// the window manager's close asks what Escape does (`dismissRequested`).
Popup {
    id: sheet

    property bool closesOnEscape: false
    // The size it asks for; by default its content's.
    property size sheetSize: Qt.size(implicitWidth, implicitHeight)
    // The title on the window's frame.
    property string windowTitle
    // The window the sheet belongs to, found as it opens.
    property QtObject owner: null
    // Set as the sheet is deleted.
    property bool going: false
    // The window manager was asked to close the sheet.
    signal dismissRequested

    parent: host.contentItem
    x: 0
    y: 0
    width: host.width
    height: host.height
    focus: true
    modal: false
    dim: false
    padding: 0
    closePolicy: closesOnEscape ? Popup.CloseOnEscape : Popup.NoAutoClose
    background: Rectangle { color: Theme.popoverBackground }

    onVisibleChanged: present()
    // A sheet deleted with its page (another tab or page shown) goes as a closed one does, handing the keyboard
    // back to its window: its window may be coming forward just then, and the window manager, which sends that
    // window's activation to the sheet over it, would otherwise leave the window brought forward inactive.
    Component.onDestruction: {
        going = true
        present()
    }
    onSheetSizeChanged: if (host.visible) fit()
    onDismissRequested: if (closePolicy & Popup.CloseOnEscape) close()
    // The window the sheet blocks drops its clicks; one that the close policy lets close the sheet does so.
    onOwnerChanged: if (owner) KitLogic.onClicks(owner, sheet, () => {
        if (!host.visible || !(closePolicy & (Popup.CloseOnPressOutside | Popup.CloseOnPressOutsideParent)))
            return false
        close()
        return true
    })

    // Shown while the sheet is open and its window shows.
    function present() {
        if (visible && !owner) owner = KitLogic.sheetOwner(sheet)
        const shown = visible && !going && (!owner || owner.visible)
        if (shown && !host.visible) {
            host.transientParent = owner
            fit()
            KitLogic.keepOutOfTaskbar(host)
            host.show()
            SheetKeyboard.shown(host)
            host.raise()
            host.requestActivate()
        } else if (!shown && host.visible) {
            host.hide()
            // The keyboard goes to the sheet now on top over its window, or to the window.
            SheetKeyboard.hidden(host)
        }
    }
    // The window manager holds a window to the size limits it was last given: they are widened before each
    // resize and narrowed to the new size after it. Each new size is placed over the owner's centre again.
    function fit() {
        const size = KitLogic.sheetSize(host, sheetSize)
        host.minimumWidth = Math.min(host.minimumWidth, size.width)
        host.minimumHeight = Math.min(host.minimumHeight, size.height)
        host.maximumWidth = Math.max(host.maximumWidth, size.width)
        host.maximumHeight = Math.max(host.maximumHeight, size.height)
        host.width = size.width
        host.height = size.height
        host.minimumWidth = size.width
        host.minimumHeight = size.height
        host.maximumWidth = size.width
        host.maximumHeight = size.height
        const place = KitLogic.dialogPlace(host)
        host.x = place.x
        host.y = place.y
    }

    Connections {
        target: sheet.owner
        function onVisibleChanged() { sheet.present() }
    }

    // A sheet has no menu bar: the shortcuts of its window's menus reach their actions from it, and are refused
    // while a popup stands over the sheet as they are while one stands over the window.
    readonly property Instantiator menuShortcuts: Instantiator {
        model: sheet.owner ? sheet.menuActions(sheet.owner.menuBar) : []
        delegate: Shortcut {
            required property QtObject modelData
            sequence: modelData.shortcut
            enabled: sheet.visible && modelData.enabled
            onActivated: modelData.trigger()
        }
    }
    // The actions with a shortcut in the menus of `bar`, a MenuBar; none without one.
    function menuActions(bar) {
        const actions = []
        for (let i = 0; bar && i < bar.count; ++i) {
            const menu = bar.menuAt(i)
            for (let j = 0; menu && j < menu.count; ++j) {
                const action = menu.actionAt(j)
                if (action && KitLogic.shortcutText(action.shortcut).length > 0)
                    actions.push(action)
            }
        }
        return actions
    }

    readonly property Window sheetWindow: Window {
        id: host
        objectName: sheet.objectName.length > 0 ? sheet.objectName + "Window" : ""
        flags: Qt.Dialog
        modality: Qt.WindowModal
        title: sheet.windowTitle.length > 0 ? sheet.windowTitle : Qt.application.displayName
        color: Theme.popoverBackground
        Component.onCompleted: {
            KitLogic.passKeysPastReadOnlyText(host)
            KitLogic.keepInWorkArea(host)
        }
        onClosing: (close) => {
            close.accepted = false
            sheet.dismissRequested()
        }
    }
}
