// How well Temperature mode holds its target: the tally on every refresh pass, the learned-cooling status that
// decides which tally a pass goes to, and the resets of the tallies and the evidence.
#include "Model/FanModel.h"

#include "Platform/UserDefaults.h"

#include <algorithm>

namespace aerlo {
namespace {

constexpr double holdSaveInterval = 60; // s
// The first minutes of a trial period still show the period before it.
constexpr double periodSettling = 120; // s

// A period whose start lies ahead (the wall clock was set back) counts as settled, so the tally never stalls.
bool periodSettled(Date start) {
    const double age = Date::now().secondsSince(start);
    return age >= periodSettling || age < 0;
}

} // namespace

FanModel::LearnedCoolingStatus FanModel::learnedCoolingStatus(TemperatureSource source) const {
    const auto found = std::find_if(coolingModels_.begin(), coolingModels_.end(), [source](const CoolingModel& m) {
        return m.source == static_cast<int>(source);
    });
    if (found == coolingModels_.end()) return {};
    return {.usable = found->summary().has_value(), .implausible = found->isImplausible(), .progress = found->progress()};
}

void FanModel::tallyHoldPerformance() {
    // The monotonic clock: a wall clock set back or forward neither stalls nor inflates the tallies.
    const double now = uptime_();
    const auto temperature = currentTemperature();
    const bool tallies = isHoldingTemperature_ && lastHoldNote && temperature && !fans_.empty() &&
                         !benchmarkSetup.has_value();
    if (tallies) {
        const HoldPerformance::Sample sample{.seconds = now - *lastHoldNote,
                                             .fan = HoldPerformance::fanLevel(fans_),
                                             .temperature = *temperature,
                                             .target = targetTemperature_,
                                             .unreachable = holdState_ == FanController::State::unreachable};
        if (!plusCycle.sentCorrection || plusCycle.sentCorrection->authority <= 0) {
            auto performance = holdPerformance_;
            const bool adaptive = usesLearnedCooling_ && learnedCoolingStatus(temperatureSource_).usable;
            (adaptive ? performance.adaptive : performance.standard).add(sample);
            setHoldPerformance(performance);
        }
        if (const auto& block = plusCycle.block; plusEvidence_.level > 0 && block && periodSettled(block->start)) {
            auto evidence = plusEvidence_;
            evidence.tallyPeriod(block->assisted, sample, plusCycle.lastAppliedDelta);
            setPlusEvidence(evidence);
        }
        if (!lastHoldSave || now - *lastHoldSave >= holdSaveInterval) {
            lastHoldSave = now;
            HoldPerformance::save(defaults_, holdPerformance_);
        }
    }
    lastHoldNote = isHoldingTemperature_ ? std::optional(now) : std::nullopt;
}

void FanModel::resetPlusEvidence() {
    setPlusEvidence(PlusEvidence::initial());
    PlusEvidence::remove(defaults_);
}

void FanModel::resetHoldPerformance() {
    setHoldPerformance(HoldPerformance{});
    HoldPerformance::remove(defaults_);
}

} // namespace aerlo
