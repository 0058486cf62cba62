// The Temperature-mode step: the main controller with the learned model, its model-free twin as a floor, the
// app's power forecast, and a slewed correction on top.

#include "Helper/HelperDaemon.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

// Feeds the estimator one sample of the regions, fan level and system power, and returns the
// resulting overall temperature in °C, not a power.
std::optional<double> HelperDaemon::readPower() {
    const auto regions = sensors_.readRegions(*smc_);
    overallEstimator_.update(regions, meanLevel(), systemPower(*smc_), environment_.now());
    const auto& latest = overallEstimator_.latest();
    return latest ? std::optional<double>(latest->celsius) : std::nullopt;
}

std::optional<double> HelperDaemon::sourceTemperature(TemperatureSource source) {
    if (source != TemperatureSource::overall) return sensors_.read(source, *smc_);
    // Reuses the last overall estimate without reading sensors; only when there is none yet does
    // it take a sample.
    if (const auto& latest = overallEstimator_.latest()) return latest->celsius;
    return readPower();
}

void HelperDaemon::controlStep(double temperature, double target) {
    if (!controller_) return;
    const auto& profile = overallEstimator_.profile();
    controller_->cooling = profile ? profile->coolingSummary(temperatureSource_) : std::nullopt;

    const double now = environment_.now();
    // The first step has no predecessor to measure from, so it counts as 2 s long.
    const double dt = lastControlTime_ ? now - *lastControlTime_ : 2.0;
    lastControlTime_ = now;

    FanController::Inputs inputs;
    const auto& estimate = overallEstimator_.latest();
    if (estimate) {
        inputs.load = estimate->recentLoad ? estimate->recentLoad : estimate->load;
        inputs.power = estimate->recentPower ? estimate->recentPower : estimate->power;
    }
    inputs.fanLevel = meanLevel();
    // The strict low < high keeps the divisor below positive. In a range of 10 to 50 W, a forecast
    // of 30 W becomes load 0.5 and one of 60 W is clamped to 1.
    if (powerForecast_ && now < powerForecast_->expires && estimate && estimate->powerRange &&
        estimate->powerRange->low < estimate->powerRange->high) {
        const auto& range = *estimate->powerRange;
        const double load = std::clamp((powerForecast_->watts - range.low) / (range.high - range.low), 0.0, 1.0);
        inputs.forecast = FanController::Forecast{powerForecast_->watts, load, powerForecast_->confidence};
    }
    inputs.temperature = temperature;
    inputs.target = target;
    inputs.speedLimit = speedLimit_;
    inputs.dt = dt;
    const auto reference = controller_->step(inputs).level;

    std::optional<double> floor;
    if (reactive_) {
        // The twin gets the same temperature, target and dt but nothing from the power model, so
        // its level can serve as a floor that a wrong model does not lower. It steps before the
        // early returns, which keeps it in time with the main controller.
        FanController::Inputs feedbackOnly = inputs;
        feedbackOnly.load.reset();
        feedbackOnly.power.reset();
        feedbackOnly.forecast.reset();
        floor = reactive_->step(feedbackOnly).level;
    }

    // Only the request is dropped; assist_ keeps its applied offset, which then slews back to zero
    // instead of jumping.
    if (correction_ && now >= correction_->expires) correction_.reset();

    // Only a fresh takeover waits for the app: if a fan is already manual, the step goes on and
    // keeps driving it.
    if (appSilent(now) && reference && !anyFanManual()) {
        // The app has gone quiet: do not take the fans until it is back.
        releaseFans();
        lastTelemetry_ = ControlTelemetry{reference, floor, std::nullopt, 0, "waiting for the app"};
        return;
    }
    if (!reference) {
        // Cleared so that the next takeover starts from the plain reference and not from an old
        // offset.
        assist_.appliedDelta = 0;
        lastTelemetry_ = ControlTelemetry{std::nullopt, floor, std::nullopt, 0, std::nullopt};
        releaseFans();
        return;
    }

    const double level = applyCorrection(*reference, floor, dt);
    std::optional<std::string> reason;
    // While an expired correction fades out the offset is still nonzero, but there is no reason
    // left to report.
    if (assist_.appliedDelta != 0 && correction_) reason = correction_->value.reason;
    lastTelemetry_ = ControlTelemetry{reference, floor, level, assist_.appliedDelta, reason};
    lastRequested_ = level;
    try {
        driveFans(false, level);
    } catch (const std::runtime_error&) {
        handBack(HandoverReason::writeFailed);
    }
}

double HelperDaemon::applyCorrection(double reference, std::optional<double> floor, double dt) {
    const double wanted = correction_ ? correction_->value.wanted() : 0;
    return assist_.apply(wanted, reference, floor, speedLimit_, dt);
}

} // namespace aerlo
