import QtQuick

// Stands in for the app's panel model: the same properties, and operations that only record their calls
// (clamping as the real model does where a view reads the result back).
QtObject {
    property string helperStatus: "ready"
    property string errorMessage: ""
    property string settingsNotice: ""
    property bool hasLoaded: true
    property bool smcUnreachable: false
    property string smcAddress: "/run/user/1000/aerlo-smc.sock"
    property var fans: [
        { id: 0, actual: 1850.5, minimum: 1000, maximum: 6000, target: 0, isManual: false },
        { id: 1, actual: 1900.4, minimum: 1000, maximum: 6000, target: 0, isManual: false }
    ]
    property string controlMode: "speed"
    property string temperatureSource: "cpu"
    property string temperatureUnit: "celsius"
    property var currentTemperature: 73
    property var cpuTemperature: 73
    property real targetTemperature: 75
    property bool isHoldingTemperature: false
    property string holdStatusText: ""
    property bool hasNoiseCalibration: true
    property var noiseCalibration
    property real noiseRange: 6.6
    property real noiseTarget: 3
    property bool holdsNoise: false
    property bool isCalibrating: false
    property var currentNoiseLevel
    property var noiseCeiling
    property bool noiseCeilingByFocus: false
    property string limitNotes: ""
    property string limitSummary: ""
    property real speedLimit: 1
    property bool isLimitedByFocus: false
    property bool isFocusRuleActive: false
    property real focusSpeedLimit: 1
    property bool showIndividualFans: false
    property string availableVersion: ""

    property var calls: []
    function record(call) { calls = calls.concat([call]) }

    function returnToAuto() { record("returnToAuto") }
    function setAllFans(fraction) { record("setAllFans " + fraction) }
    function setFanSpeed(id, rpm) { record("setFanSpeed " + id + " " + rpm) }
    function setFanAuto(id) { record("setFanAuto " + id) }
    function holdTemperature(celsius) { record("holdTemperature " + celsius) }
    function clampedTargetTemperature(celsius) {
        const range = temperatureSource === "cpu" ? [50, 90] : [30, 65]
        return Math.min(Math.max(Math.round(celsius), range[0]), range[1])
    }
    function setNoiseTarget(decibels) {
        record("setNoiseTarget " + decibels)
        noiseTarget = Math.min(Math.max(decibels, 0), noiseRange)
    }
    function installHelper() { record("installHelper") }
    function openWindow(id) { record("openWindow " + id) }
    function openSettings() { record("openSettings") }
    function openNoiseSettings() { record("openNoiseSettings") }
    function checkForUpdates() { record("checkForUpdates") }
    function quit() { record("quit") }
}
