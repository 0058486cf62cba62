import QtQuick
import QtQuick.Controls

// The busy indicator every view shows, turning only while it is busy and shown in a shown window: the style's
// rotation animator keeps a proxy ticking on the main thread every frame while it runs, so one left running in
// a hidden window or sheet would wake the app sixty times a second for nothing.
BusyIndicator {
    id: spinner
    property bool busy: true
    running: busy && visible && Window.window !== null && Window.window.visible
}
