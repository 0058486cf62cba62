#pragma once

// The settings the app model keeps, one key each.
namespace aerlo::settingsKey {

inline constexpr const char* controlMode = "controlMode";
inline constexpr const char* temperatureSource = "temperatureSource";
inline constexpr const char* targetTemperatures = "targetTemperatures";
inline constexpr const char* responsiveness = "responsiveness";
inline constexpr const char* holdsTemperature = "holdsTemperature";
inline constexpr const char* autoOnSleep = "autoOnSleep";
inline constexpr const char* temperatureUnit = "temperatureUnit";
inline constexpr const char* usesLearnedCooling = "usesLearnedCooling";
inline constexpr const char* anticipatesWorkloads = "anticipatesWorkloads";
inline constexpr const char* noiseCap = "noiseCap";
inline constexpr const char* noiseTarget = "noiseTarget";
inline constexpr const char* holdsNoise = "holdsNoise";
inline constexpr const char* coolingStandby = "coolingStandby";
inline constexpr const char* widgetTargetTemperature = "widgetTargetTemperature";
inline constexpr const char* widgetSlots = "widgetSlots";
inline constexpr const char* showsDockIcon = "showsDockIcon";
inline constexpr const char* showsMenuBarIcon = "showsMenuBarIcon";
inline constexpr const char* workloads = "workloads";
// Learned records the thermal reset removes.
inline constexpr const char* plusEvidence = "plusEvidence";
inline constexpr const char* holdPerformance = "holdPerformance";
// Notify when a new version is found (on when absent).
inline constexpr const char* notifiesAboutUpdates = "notifiesAboutUpdates";
// The registration generation: the helper counts as ready only above 1.
inline constexpr const char* helperRegistration = "helperRegistration";
// Usage sharing: the two choices, the period's counters, the last success, the improvement report last
// accepted, the install identifier, and the marker of a run that has not ended cleanly.
inline constexpr const char* sharesAnalytics = "sharesAnalytics";
inline constexpr const char* sharesImprovementData = "sharesImprovementData";
inline constexpr const char* sharingUsage = "sharingUsage";
inline constexpr const char* sharingLastSent = "sharingLastSent";
inline constexpr const char* sharingImprovementFingerprint = "sharingImprovementFingerprint";
inline constexpr const char* sharingInstallID = "sharingInstallID";
inline constexpr const char* sharingRunning = "sharingRunning";

// Written by earlier versions; read as fallbacks, never written.
inline constexpr const char* legacyTargetTemperature = "targetTemperature";
inline constexpr const char* legacyWidgetQuickActions = "widgetQuickActions";

} // namespace aerlo::settingsKey
