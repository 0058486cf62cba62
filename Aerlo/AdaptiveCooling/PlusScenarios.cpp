// The power futures the planner weighs, from a sustained-workload forecast or a usage-pattern forecast.
#include "AdaptiveCooling/PlusPlanner.h"

#include <algorithm>
#include <cmath>

namespace aerlo::PlusPlanner {
namespace {

constexpr double relaxationSteps = 6; // a minute from the current power toward a scenario's

Scenario flat(double power, double weight) { return {std::vector<double>(horizonSteps, power), weight}; }

} // namespace

int stepsWithin(double seconds, int ifUnknown) {
    if (std::isnan(seconds)) return ifUnknown;
    // Clamped before it becomes a whole number: a step past the horizon means the same as the horizon.
    return int(std::clamp(seconds / stepSeconds, 0.0, double(horizonSteps)));
}

std::vector<Scenario> surgeScenarios(const std::optional<SurgeForecast>& forecast, double power) {
    if (!forecast || forecast->scenarios.empty()) return {flat(power, 1)};
    const auto& f = *forecast;
    const bool heads = f.mean2 && f.mean5;
    const std::size_t likeliest = f.scenarios.size() >= 2 ? 1 : 0;
    const double minutes2to5 = heads ? std::max(0.0, (5 * *f.mean5 - 2 * *f.mean2) / 3) : 0;
    const double minutes5to15 = heads ? std::max(0.0, (15 * f.mean15 - 5 * *f.mean5) / 10) : 0;

    std::vector<Scenario> scenarios;
    for (std::size_t i = 0; i < f.scenarios.size(); ++i) {
        const auto [target, weight] = f.scenarios[i];
        if (!(weight > 0)) continue;
        Scenario scenario{std::vector<double>(horizonSteps), weight};
        for (int k = 0; k < horizonSteps; ++k) {
            const double t = stepSeconds * k;
            if (heads && i == likeliest)
                scenario.powers[k] = t < 120 ? *f.mean2 : t < 300 ? minutes2to5 : minutes5to15;
            else
                scenario.powers[k] = std::max(0.0, target + (power - target) * std::exp(-k / relaxationSteps));
        }
        scenarios.push_back(std::move(scenario));
    }
    return scenarios;
}

std::vector<Scenario> patternScenarios(const PatternModel::Forecast& forecast, double power) {
    const double p = std::isnan(forecast.probability) ? 0 : std::clamp(forecast.probability, 0.0, 0.5);
    // A lead that is not a number cannot be placed in time: the rise stays beyond the horizon.
    const int onset = stepsWithin(forecast.lead, horizonSteps);
    Scenario rise{std::vector<double>(horizonSteps), p};
    for (int k = 0; k < horizonSteps; ++k)
        rise.powers[k] = k >= onset && forecast.power > power ? forecast.power : power;

    std::vector<Scenario> scenarios;
    if (1 - p > 0) scenarios.push_back(flat(power, 1 - p));
    if (p > 0) scenarios.push_back(std::move(rise));
    return scenarios;
}

} // namespace aerlo::PlusPlanner
