// Operations the settings call into that arrive with the subsystems they belong to: the control actions and
// limits with the refresh cycle, publishing with the widget and live activities. Until then they act on
// nothing, and the limits are those of a model without Focus rules or noise limits.
#include "Model/FanModel.h"

namespace aerlo {

void FanModel::holdTemperature(double) {}
void FanModel::setNoiseTarget(double) {}
void FanModel::sendSpeeds(const std::vector<std::pair<int, double>>&) {}
double FanModel::speedLimit() const { return 1; }
bool FanModel::isFocusRuleActive() const { return false; }
void FanModel::publishWidgetSnapshot(bool) {}
void FanModel::refreshLiveActivity() {}

} // namespace aerlo
