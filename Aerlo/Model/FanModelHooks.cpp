// Operations the model calls into that arrive with the subsystems they belong to: publishing with the widget
// and live activities. Until then they act on nothing.
#include "Model/FanModel.h"

namespace aerlo {

void FanModel::publishWidgetSnapshot(bool) {}
void FanModel::refreshLiveActivity() {}

} // namespace aerlo
