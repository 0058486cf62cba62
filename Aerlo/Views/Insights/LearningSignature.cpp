/*
 * Condenses the model's learning state into a handful of comparable values. learningSignature
 * reads the model without changing it, and the two helpers reduce its cooling records and its
 * alternated periods to flags.
 */
#include "Views/Insights/LearningSignature.h"

#include "Model/FanModel.h"

namespace aerlo {

namespace {

constexpr double comparedMinutes = 120;

} // namespace

std::vector<bool> insightFlags(const std::vector<CoolingModel::Insights>& records) {
    std::vector<bool> flags;
    for (const auto& r : records) {
        // Three flags per record, so the second record's power gain sits at index 4.
        flags.push_back(r.timeConstant.has_value());
        flags.push_back(r.powerGain.has_value());
        flags.push_back(r.fanEffect.has_value());
    }
    return flags;
}

bool alternatedPeriodsCompared(const PlusEvidence& evidence) {
    // The limit is inclusive and applies to each side: 300 assisted minutes do not make up for 119
    // unassisted ones.
    return evidence.assisted.minutes >= comparedMinutes && evidence.unassisted.minutes >= comparedMinutes;
}

LoadSignature learningSignature(const FanModel& model) {
    LoadSignature signature;
    signature.states = {FeatureState::adaptiveCooling(model).status, FeatureState::anticipateWorkloads(model).status,
                        FeatureState::advancedOptimisation(model).status};
    std::vector<CoolingModel::Insights> records;
    // A cooling model without insights adds no flags, so a new record lengthens the vector even if
    // nothing in it is known yet.
    for (const auto& cooling : model.coolingModels())
        if (auto record = cooling.insights()) records.push_back(*record);
    signature.insights = insightFlags(records);
    // The date stands for the whole manifest; without one the field stays empty.
    if (const auto& manifest = model.thermalManifest()) signature.manifest = manifest->evaluated;
    if (const auto& report = model.surgeModelReport()) signature.surge = report->trained;
    signature.pattern = model.patternLifecycle();
    const auto& evidence = model.plusEvidence();
    if (evidence.benchmark) signature.benchmark = evidence.benchmark->date;
    if (evidence.replay) signature.replay = evidence.replay->origins;
    signature.activities = int(model.workloads().size());
    signature.assisted = alternatedPeriodsCompared(evidence);
    return signature;
}

} // namespace aerlo
