/*
 * Pairs the Settings tabs and the drill-down pages with the texts that name them. Both tables are
 * overloads of rawValues whose unnamed argument only picks the table by its enum type, so
 * rawValues(SettingsTab::general) returns all eight tab pairs.
 */
#pragma once

#include <array>
#include <utility>

namespace aerlo {

// The Settings window's tabs, in sidebar order.
enum class SettingsTab { general, fanControl, health, widget, liveActivity, notifications, updates, about };

// The size is written by hand and has to grow with the enum. A ninth pair does not compile while
// it says 8, but a size of 9 with eight pairs compiles and leaves a last entry whose name is null.
constexpr std::array<std::pair<SettingsTab, const char*>, 8> rawValues(SettingsTab) {
    return {{{SettingsTab::general, "general"},
             {SettingsTab::fanControl, "fanControl"},
             {SettingsTab::health, "health"},
             {SettingsTab::widget, "widget"},
             {SettingsTab::liveActivity, "liveActivity"},
             {SettingsTab::notifications, "notifications"},
             {SettingsTab::updates, "updates"},
             {SettingsTab::about, "about"}}};
}

// The drill-down pages a tab can open. Their names travel in "aerlo:" addresses and to the views.
enum class SettingsDestination {
    diagnose,
    temperatureMode,
    noise,
    focus,
    overallProfile,
    calibrationRecords,
    learningInsights,
    learningData,
    plusDiagnostics,
};

constexpr std::array<std::pair<SettingsDestination, const char*>, 9> rawValues(SettingsDestination) {
    return {{{SettingsDestination::diagnose, "diagnose"},
             {SettingsDestination::temperatureMode, "temperatureMode"},
             {SettingsDestination::noise, "noise"},
             {SettingsDestination::focus, "focus"},
             {SettingsDestination::overallProfile, "overallProfile"},
             {SettingsDestination::calibrationRecords, "calibrationRecords"},
             {SettingsDestination::learningInsights, "learningInsights"},
             {SettingsDestination::learningData, "learningData"},
             {SettingsDestination::plusDiagnostics, "plusDiagnostics"}}};
}

} // namespace aerlo
