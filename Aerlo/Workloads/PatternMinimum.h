#pragma once

#include "Workloads/PatternModel.h"

#include <vector>

namespace aerlo {

// The least the usage-pattern trainer fits a model on: 30 onsets on as many distinct dates over at least 20
// sessions. Below it `PatternModel::train` throws NotEnough.
bool enoughToTrainPatterns(const std::vector<PatternExample>& examples);

} // namespace aerlo
