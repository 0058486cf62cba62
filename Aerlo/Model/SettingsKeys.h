#pragma once

#include "Platform/SettingsKey.h"

// The settings the app model keeps, one key each.
namespace aerlo::settingsKey {

inline const SettingsKey controlMode{"controlMode"};
inline const SettingsKey temperatureSource{"temperatureSource"};
inline const SettingsKey targetTemperatures{"targetTemperatures"};
inline const SettingsKey responsiveness{"responsiveness"};
inline const SettingsKey holdsTemperature{"holdsTemperature"};
inline const SettingsKey autoOnSleep{"autoOnSleep"};
inline const SettingsKey temperatureUnit{"temperatureUnit"};
inline const SettingsKey usesLearnedCooling{"usesLearnedCooling"};
inline const SettingsKey anticipatesWorkloads{"anticipatesWorkloads"};
inline const SettingsKey noiseCap{"noiseCap"};
inline const SettingsKey noiseTarget{"noiseTarget"};
inline const SettingsKey holdsNoise{"holdsNoise"};
inline const SettingsKey coolingStandby{"coolingStandby"};
inline const SettingsKey widgetTargetTemperature{"widgetTargetTemperature"};
inline const SettingsKey widgetSlots{"widgetSlots"};
inline const SettingsKey showsDockIcon{"showsDockIcon"};
inline const SettingsKey showsMenuBarIcon{"showsMenuBarIcon"};
inline const SettingsKey workloads{"workloads"};
// Learned records the thermal reset removes.
inline const SettingsKey plusEvidence{"plusEvidence"};
inline const SettingsKey holdPerformance{"holdPerformance"};
// Notify when a new version is found (on when absent).
inline const SettingsKey notifiesAboutUpdates{"notifiesAboutUpdates"};
// The registration generation: the helper counts as ready only above 1.
inline const SettingsKey helperRegistration{"helperRegistration"};
// Usage sharing: the two choices, the period's counters, the last success, the improvement report last
// accepted, the install identifier, and the marker of a run that has not ended cleanly.
inline const SettingsKey sharesAnalytics{"sharesAnalytics"};
inline const SettingsKey sharesImprovementData{"sharesImprovementData"};
inline const SettingsKey sharingUsage{"sharingUsage"};
inline const SettingsKey sharingLastSent{"sharingLastSent"};
inline const SettingsKey sharingImprovementFingerprint{"sharingImprovementFingerprint"};
inline const SettingsKey sharingInstallID{"sharingInstallID"};
inline const SettingsKey sharingRunning{"sharingRunning"};

// Written by earlier versions; read as fallbacks, never written.
inline const SettingsKey legacyTargetTemperature{"targetTemperature"};
inline const SettingsKey legacyWidgetQuickActions{"widgetQuickActions"};

} // namespace aerlo::settingsKey
