// What the correction planner and its replays plan with: the learned plant of the held source.
#include "Model/FanModel.h"

#include "AdaptiveCooling/PlusPlanner.h"

namespace aerlo {
namespace {

const CoolingModel* firstModelOf(const std::vector<CoolingModel>& models, TemperatureSource source) {
    for (const CoolingModel& model : models)
        if (model.source == int(source)) return &model;
    return nullptr;
}

} // namespace

std::optional<FanModel::CurrentPlant> FanModel::currentPlant() const {
    if (thermalManifest_)
        if (const auto channel = thermalManifest_->channel(temperatureSource_); channel && channel->plant)
            return CurrentPlant{*channel->plant, channel->state == ThermalManifest::State::active};
    // Later models of the same source are not looked at.
    if (const auto summary = learnedCoolingSummary()) return CurrentPlant{ThermalPlant{*summary}, false};
    return std::nullopt;
}

std::optional<CoolingModel::Summary> FanModel::learnedCoolingSummary() const {
    const CoolingModel* model = firstModelOf(coolingModels_, temperatureSource_);
    return model ? model->summary() : std::nullopt;
}

bool FanModel::heldChannelActive() const {
    if (!thermalManifest_) return false;
    const auto channel = thermalManifest_->channel(temperatureSource_);
    return channel && channel->state == ThermalManifest::State::active;
}

// The evidence is tied to one plant of one source: a benchmark run under another plant says nothing of this one.
std::optional<std::string> FanModel::benchmarkContext(TemperatureSource source) const {
    const auto plant = currentPlant();
    return PlusPlanner::plantFingerprint(int(source), plant ? std::optional(plant->plant) : std::nullopt);
}

} // namespace aerlo
