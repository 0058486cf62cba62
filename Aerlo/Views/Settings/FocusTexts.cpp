#include "Views/Settings/FocusTexts.h"

#include "Formatting/Formatting.h"

#include <QCoreApplication>

namespace aerlo::focusTexts {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("Focus", text); }

} // namespace

QString statusSubtitle(FocusMonitor::Access access, bool isFocused, bool isRuleActive) {
    switch (access) {
    case FocusMonitor::Access::notDetermined: return tr("Allow Aerlo to see when a Focus is on.");
    case FocusMonitor::Access::denied: return tr("Allow Aerlo under Privacy & Security › Focus in System Settings.");
    case FocusMonitor::Access::allowed: break;
    }
    if (!isFocused) return tr("No Focus is on right now.");
    return isRuleActive ? tr("A Focus is on, so the settings below apply now.") : tr("A Focus is on.");
}

std::optional<QString> statusValue(FocusMonitor::Access access, bool isFocused) {
    switch (access) {
    case FocusMonitor::Access::notDetermined: return std::nullopt;
    case FocusMonitor::Access::denied: return tr("Not Allowed");
    case FocusMonitor::Access::allowed: break;
    }
    return isFocused ? tr("On") : tr("Off");
}

QString speedLimitTitle(double fraction) {
    return fraction >= 1 ? tr("No Limit") : QString::fromStdString(formatPercent(fraction));
}

QString noiseFooter(bool isCalibrated) {
    return isCalibrated ? tr("Applies in every mode while a Focus is on, except Max. A lower limit in Noise settings still wins.")
                        : tr("Calibrate Noise mode to choose a limit for Focus.");
}

QString rulesFooter() {
    return tr("macOS tells Aerlo whether a Focus is on, not which one. Auto still lets macOS run the fans, ") +
           tr("and the limit is lifted if the CPU gets very hot.");
}

} // namespace aerlo::focusTexts
