#pragma once

// The correction planner: from the learned plant of the held source, its recent history and a few power futures
// for the next 15 minutes, it simulates in 10-s steps what the helper would do (its own FanController, the
// model-free floor beside it and the slewed CoolingAssist), how the plant answers, and what each sequence of
// corrections over five 3-minute segments costs; a beam search keeps the 8 cheapest sequences per segment.
// Pure: every call works on its own copies.

#include "AdaptiveCooling/PlusPreference.h"
#include "AdaptiveCooling/ThermalPlant.h"
#include "Helper/CoolingCorrection.h"
#include "Helper/FanController.h"
#include "Sensing/OverallEstimate.h"
#include "Workloads/PatternModel.h"
#include "Workloads/SurgeForecast.h"

#include <optional>
#include <string>
#include <vector>

namespace aerlo::PlusPlanner {

inline constexpr double stepSeconds = 10;
inline constexpr int stepsPerSegment = 18;
inline constexpr int segmentCount = 5;
inline constexpr int horizonSteps = stepsPerSegment * segmentCount; // 15 minutes
inline constexpr std::size_t beamWidth = 8;
inline constexpr double leastImprovement = 0.05;
inline constexpr double changeUnit = 0.05; // a fan-speed change of this much costs like a full level
inline constexpr int stepOfAt5 = 30;       // the first scenario's temperature after 300 s

// The cost weights: e on fan level and fan changes, o on the square of the heat above target.
struct Weights {
    double fan = 1;
    double heat = 4;
    bool operator==(const Weights&) const = default;
};
Weights weights(PlusPreference preference);

// One possible course of power: a value per 10-s step (a step past the end takes the last one).
struct Scenario {
    std::vector<double> powers; // W
    double weight = 1;          // not normalised
    bool operator==(const Scenario&) const = default;
};

struct Input {
    ThermalPlant plant;
    TemperatureSource source = TemperatureSource::cpu;
    Responsiveness responsiveness = Responsiveness::automatic;
    std::optional<CoolingModel::Summary> cooling; // the helper controller's feed-forward model
    std::vector<double> temperatures;             // recent, oldest first, one per 10-s trace sample
    std::vector<double> powers;
    std::vector<double> fans;
    double target = 0;
    double limit = 1;     // fan-speed limit in force
    double reference = 0; // the helper controller's output before any correction
    std::vector<Scenario> scenarios;
    double authority = 0; // largest correction this plan may use
    bool allowsReduction = false;
    PlusPreference preference = PlusPreference::balanced;
    bool resting = false; // the helper's controller has handed the fans to macOS
    double restingFan = 0;
    std::optional<double> reactiveFloor; // the helper's model-free floor now
    double appliedDelta = 0;             // the correction the helper applies now
    std::optional<OverallEstimate::PowerRange> powerRange;
    std::optional<FanController::Forecast> forecast;
    int forecastSteps = 0; // steps from now during which `forecast` is given
};

// One partial sequence of corrections with the simulated state it leads to, one entry per scenario.
struct Branch {
    std::vector<ThermalPlant::Cursor> cursors;
    std::vector<FanController> controllers;
    std::vector<FanController> twins; // the model-free floor
    std::vector<CoolingAssist> assists;
    std::vector<double> applied; // fan level of the last simulated step
    double cost = 0;
    std::vector<double> path;
    std::optional<double> at5;
};

struct Plan {
    double delta = 0; // the correction to send now; 0 when none is worth making
    std::vector<double> path;
    double cost = 0;
    double baselineCost = 0; // making no new correction
    std::optional<double> baselineAt5;
    double milliseconds = 0;
    bool operator==(const Plan&) const = default;
};

// "<source index>:<FNV-1a-64 of the plant's JSON in base 36>", or "<source index>:none" without a plant.
std::string plantFingerprint(int source, const std::optional<ThermalPlant>& plant);

// One flat scenario at `power` without a forecast; else one per forecast scenario, relaxing from `power`
// toward it within a minute, the likeliest one following the forecast's head averages.
std::vector<Scenario> surgeScenarios(const std::optional<SurgeForecast>& forecast, double power);
// Staying at `power` and rising to the forecast's power after its lead, weighted by its probability (≤ 0.5).
std::vector<Scenario> patternScenarios(const PatternModel::Forecast& forecast, double power);
// Whole 10-s steps in `seconds`, within the horizon; `ifUnknown` when it is not a number.
int stepsWithin(double seconds, int ifUnknown);

// The corrections tried in each segment.
std::vector<double> candidates(bool allowsReduction, double authority);

// None without a scenario or a recent temperature, or when the temperature or target is not a number.
std::optional<Branch> initialBranch(const Input& input);
Branch advance(Branch branch, int segment, const Input& input, double correction);
// The beam after `segment`: each branch advanced by each of `tried`, cheapest first (at equal cost the path
// summing closer to 0, then the order made), at most `beamWidth` of them.
std::vector<Branch> widen(const std::vector<Branch>& beam, int segment, const Input& input,
                          const std::vector<double>& tried);
// The correction worth sending: the path's first when it saves at least 5 % on the baseline, else 0.
double deltaFor(const std::vector<double>& path, double cost, double baselineCost);

// None exactly when there is no root branch.
std::optional<Plan> plan(const Input& input);
// The cost of following `path` (0 past its end) through all five segments.
std::optional<double> evaluate(const Input& input, const std::vector<double>& path);

} // namespace aerlo::PlusPlanner
