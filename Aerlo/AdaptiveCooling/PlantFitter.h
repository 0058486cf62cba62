#pragma once

#include "AdaptiveCooling/ThermalPlant.h"
#include "Sensing/ThermalSample.h"
#include "Sensing/TemperatureSource.h"

#include <Eigen/Core>

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace aerlo::ThermalPlantFitter {

// A clean stretch of one source's trace: one value every 10 s, at least 30 of them, all inside or all
// outside a Thermal Benchmark.
struct Series {
    std::vector<double> temps;  // °C
    std::vector<double> powers; // W
    std::vector<double> fans;   // 0…1
    double start = 0;           // seconds of the first sample since 2001-01-01 UTC
    bool benchmark = false;

    bool operator==(const Series&) const = default;
    std::size_t size() const { return temps.size(); }
    double forecast(const ThermalPlant& plant, std::size_t origin, int steps) const {
        return plant.forecast(temps, powers, fans, origin, steps);
    }
};

constexpr std::size_t minimumLength = 30;

// The source's series, in trace order, cut from trace runs at unusable samples, gaps over 15 s and the edges
// of a Thermal Benchmark.
std::vector<Series> series(std::span<const std::span<const ThermalSample>> runs, TemperatureSource source);

// The 20 time constants (minutes) tried for a source, log-spaced between its bounds.
std::array<double, 20> candidates(TemperatureSource source);

// Ridge least squares where the listed solutions must not be negative or positive: violating unknowns are
// fixed at 0 and the rest solved again. None when no sign pattern works or the system is singular.
std::optional<Eigen::VectorXd> solveSigned(const Eigen::MatrixXd& a, const Eigen::VectorXd& b,
                                           const std::vector<int>& nonNegative,
                                           const std::vector<int>& nonPositive, double lambda);

// Mean absolute error of forecasts `horizon` steps ahead from every fifth minute of the series; +∞ when
// nothing could be forecast.
double validationError(const ThermalPlant& plant, std::span<const Series> series, int horizon);

// The best plant of each form on the validation series at `horizon` steps, fitted on `fitting`; none when no
// candidate could be fitted and validated.
std::optional<FirstOrderPlant> fitFirstOrder(std::span<const Series> fitting, std::span<const Series> validation,
                                             TemperatureSource source, int horizon);
std::optional<TwoStatePlant> fitTwoState(std::span<const Series> fitting, std::span<const Series> validation,
                                         TemperatureSource source, int horizon);

} // namespace aerlo::ThermalPlantFitter
