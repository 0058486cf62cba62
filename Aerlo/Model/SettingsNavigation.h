#pragma once

#include <array>
#include <utility>

namespace aerlo {

// The Settings window's tabs, in sidebar order.
enum class SettingsTab { general, fanControl, health, widget, liveActivity, notifications, updates, about };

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

// The drill-down pages a tab can open.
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

} // namespace aerlo
