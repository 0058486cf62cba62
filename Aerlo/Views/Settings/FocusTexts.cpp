/*
 * Chooses the translated words shown for Focus from plain values: the access state, a few flags
 * and a speed fraction. No state is kept and the catalogue is asked on each call, so a later call
 * follows a change of language. The two status functions share one shape: the switch settles the
 * states in which a Focus can't be seen, and only allowed access goes on to the flags.
 */
#include "Views/Settings/FocusTexts.h"

#include "Formatting/Formatting.h"

#include <QCoreApplication>

namespace aerlo::focusTexts {

namespace {

// The context lupdate gives these calls, so the catalogue answers them.
QString tr(const char* text) { return QCoreApplication::translate("aerlo::focusTexts", text); }

} // namespace

// The rule counts only once access is allowed and a Focus is on: with isFocused false the answer
// is the same whatever isRuleActive says.
QString statusSubtitle(FocusMonitor::Access access, bool isFocused, bool isRuleActive) {
    switch (access) {
    case FocusMonitor::Access::notDetermined: return tr("Allow Aerlo to see when a Focus is on.");
    // Here "denied" means the desktop's notification service has no do-not-disturb to report.
    case FocusMonitor::Access::denied:
        return tr("This desktop's notification service doesn't report Do Not Disturb, so Aerlo can't see when a "
                  "Focus is on.");
    case FocusMonitor::Access::allowed: break;
    }
    if (!isFocused) return tr("No Focus is on right now.");
    return isRuleActive ? tr("A Focus is on, so the settings below apply now.") : tr("A Focus is on.");
}

std::optional<QString> statusValue(FocusMonitor::Access access, bool isFocused) {
    switch (access) {
    case FocusMonitor::Access::notDetermined: return std::nullopt;
    case FocusMonitor::Access::denied: return tr("Not Available");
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

// Takes no state, so the words stand as a fixed promise about Auto and the hot CPU; a change to
// either behaviour needs a change here too.
QString rulesFooter() {
    return tr("The desktop tells Aerlo whether Do Not Disturb is on, which counts as a Focus. Auto still lets the "
              "system run the fans, and the limit is lifted if the CPU gets very hot.");
}

} // namespace aerlo::focusTexts
