#pragma once

#include "Model/FocusRules.h"

#include <QString>
#include <optional>

namespace aerlo::focusTexts {

// The Status row's subtitle by access, whether a Focus is on and whether the rule applies now.
QString statusSubtitle(FocusMonitor::Access access, bool isFocused, bool isRuleActive);
// The Status row's value: "On", "Off" or "Not Available" (no do-not-disturb on this desktop); none while access is still to be asked for (the row
// then offers "Allow").
std::optional<QString> statusValue(FocusMonitor::Access access, bool isFocused);
// "No Limit" from 1 up, else a whole percentage ("80%").
QString speedLimitTitle(double fraction);
// The Noise section's footer, with or without a noise calibration.
QString noiseFooter(bool isCalibrated);
QString rulesFooter();

} // namespace aerlo::focusTexts
