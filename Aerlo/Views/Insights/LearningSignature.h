#pragma once

#include "AdaptiveCooling/PlusEvidence.h"
#include "Platform/Clock.h"
#include "Sensing/CoolingModel.h"
#include "Views/Insights/FeatureState.h"
#include "Workloads/PatternState.h"

#include <array>
#include <optional>
#include <vector>

namespace aerlo {

class FanModel;

// Whether anything the insights tabs summarise has moved on, in a few values: the page animates its content when
// the signature changes, and only then (a new detail text under an unchanged status leaves it equal).
struct LoadSignature {
    std::array<FeatureStatus, 3> states{};
    std::vector<bool> insights;
    std::optional<Date> manifest;
    std::optional<Date> surge;
    PatternLifecycle pattern = PatternLifecycle::collecting;
    std::optional<Date> benchmark;
    std::optional<int> replay;
    int activities = 0;
    bool assisted = false;

    bool operator==(const LoadSignature&) const = default;
};

LoadSignature learningSignature(const FanModel& model);
// Per record, in order: whether its time constant, power gain and fan effect are known.
std::vector<bool> insightFlags(const std::vector<CoolingModel::Insights>& records);
// Both alternated tallies hold at least 120 minutes.
bool alternatedPeriodsCompared(const PlusEvidence& evidence);

} // namespace aerlo
