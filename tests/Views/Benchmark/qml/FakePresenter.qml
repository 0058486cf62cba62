import QtQuick

// The sheet's presenter as plain properties: starting sets a benchmark running, stopping ends it with "stopped".
QtObject {
    property bool running: false
    property double progress: 0
    property string statusLine: ""
    property string interruption: ""
    property bool canStart: true
    readonly property int sheetHeight: !running && !canStart ? 500 : 470
    property bool hasResult: false
    property string resultFooter: ""
    property var criteria: []
    property var setupBars: []
    property var started: []

    function kindSubtitle(kind) { return kind === "quick" ? "Quick. About 60 min." : "Comprehensive. About 220 min." }
    function start(kind) {
        started.push(kind)
        running = true
        progress = 0.25
        statusLine = "Short burst · Standard · Cooling down"
    }
    function stop() {
        running = false
        interruption = "The benchmark ended before completing (stopped). No results were saved."
    }
}
