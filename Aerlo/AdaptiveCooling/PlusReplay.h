#pragma once

// Replays of the correction planner over the recorded thermal traces: how much it would have saved with
// corrections at moments when Temperature mode held a target, and how much the standard control would have
// gained from the pattern model's power forecasts. Pure functions of their arguments.

#include "AdaptiveCooling/PlusPlanner.h"
#include "AdaptiveCooling/PlusReplayResult.h"
#include "Sensing/ThermalSample.h"

#include <span>
#include <utility>

namespace aerlo::PlusReplay {

inline constexpr std::size_t window = 30;       // 5 minutes of history before a moment
inline constexpr std::size_t shortestRun = 60;  // 10 minutes
inline constexpr int largestExamples = 200;

// Plans every 5 minutes of each run of at least 10 minutes, newest run first, at most `largestOrigins` times.
Result run(std::span<const ThermalSample> samples, const ThermalPlant& plant, TemperatureSource source,
           const std::optional<CoolingModel::Summary>& cooling, Responsiveness responsiveness,
           PlusPreference preference, int largestOrigins, double authority);

// (examples used, relative benefit) of giving the standard control the model's forecast at the examples'
// moments, against the power that really followed.
std::pair<int, double> forecastBenefit(const PatternModel& model, const std::vector<PatternExample>& examples,
                                       std::span<const ThermalSample> samples, const ThermalPlant& plant,
                                       TemperatureSource source, const std::optional<CoolingModel::Summary>& cooling,
                                       Responsiveness responsiveness, PlusPreference preference,
                                       const std::optional<OverallEstimate::PowerRange>& powerRange);

} // namespace aerlo::PlusReplay
