// Operations the model calls into that arrive with the subsystems they belong to: live activities. Until
// then they act on nothing.
#include "Model/FanModel.h"

namespace aerlo {

void FanModel::refreshLiveActivity() {}

} // namespace aerlo
