#include "Helper/FanController.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

struct Gains {
    double deadband;             // °C
    double feedForward;          // fan level the full load alone calls for
    double lookAhead;            // s
    double integral;             // times the effort's integral factor
    double proportional;         // times the effort's proportional factor
    double referenceSensitivity; // °C over the full fan range the gains are tuned for
    double timeAtLimit;          // s at the limit before the target counts as out of reach
    double timeHopeless;         // s of a confident model saying so
};

const Gains& gainsFor(FanController::TimeScale scale) {
    static constexpr Gains fast{1.0, 0.1, 20, 1.0, 1.0, -20, 120, 60};
    static constexpr Gains medium{0.75, 0.2, 90, 0.6, 0.8, -10, 240, 120};
    static constexpr Gains slow{0.5, 0.35, 240, 0.35, 0.6, -6, 360, 240};
    switch (scale) {
    case FanController::TimeScale::fast: return fast;
    case FanController::TimeScale::medium: return medium;
    case FanController::TimeScale::slow: return slow;
    }
    return slow;
}

constexpr double restSlope = 1.0 / 600;        // °C/s (0.1 °C per minute) still counts as settled for rest
constexpr double wakeSlope = 1.0 / 3000;       // °C/s (0.02 °C per minute) of rise wakes a resting controller
constexpr double coolingSlope = 1.0 / 1200;    // °C/s (0.05 °C per minute)
constexpr double restAfter = 60;               // s of rest conditions before resting
constexpr double holdAfterFansFaster = 600;    // s
constexpr double firstOutOfReachWait = 600;    // s
constexpr double longestOutOfReachWait = 2400; // s

double clamp01(double value) { return std::clamp(value, 0.0, 1.0); }
double finiteOr(std::optional<double> value, double fallback) {
    return value && std::isfinite(*value) ? *value : fallback;
}

// A fan level the load alone calls for, blended toward the model's answer by its confidence.
double loadFeedForward(const Gains& gains, double load, double ramp, const std::optional<CoolingModel::Summary>& model,
                       std::optional<double> power, double hold, double limit) {
    double level = gains.feedForward * clamp01((load - 0.15) / 0.85) * ramp;
    if (model) {
        if (const auto needed = model->fanNeeded(power, hold)) {
            const double c = model->confidence;
            level = (1 - c) * level + c * 0.8 * std::clamp(*needed, 0.0, limit);
        }
    }
    return level;
}

} // namespace

FanController::FanController(TimeScale timeScale, Responsiveness responsiveness, double startLevel,
                             State startState)
    : timeScale(timeScale), responsiveness(responsiveness), state(startState) {
    const double level = startState == State::resting ? 0 : clamp01(finiteOr(startLevel, 0));
    output = integrator = level;
}

FanController::TimeScale FanController::timeScaleFor(TemperatureSource source) {
    switch (source) {
    case TemperatureSource::cpu:
    case TemperatureSource::gpu: return TimeScale::fast;
    case TemperatureSource::ssd:
    case TemperatureSource::memory: return TimeScale::medium;
    case TemperatureSource::overall:
    case TemperatureSource::battery: return TimeScale::slow;
    }
    return TimeScale::slow;
}

std::optional<FanController::State> FanController::stateFromIndex(long long index) {
    if (index < 0 || index > 3) return std::nullopt;
    return static_cast<State>(index);
}

void FanController::resumeDriving(double limit, std::optional<double> fanLevel) {
    state = State::driving;
    restingCandidate = 0;
    output = integrator = std::min(limit, std::max(finiteOr(fanLevel, 0), 0.0));
}

FanController::Output FanController::step(const Inputs& in) {
    const Gains& g = gainsFor(timeScale);

    // 1. Inputs.
    const double dt = !(in.dt <= 30) ? 30 : std::max(in.dt, 0.1);
    const double limit = clamp01(in.speedLimit);
    const double target = in.target;

    // 2. Effort: how hard the law pushes.
    double u = 0;
    switch (responsiveness) {
    case Responsiveness::fast: u = 1; break;
    case Responsiveness::gradual: u = 0; break;
    case Responsiveness::automatic: u = clamp01((std::abs(in.temperature - target) - 2) * 0.125); break;
    }

    // 3. A fan that cools less than the gains assume raises them, in proportion to the model's confidence.
    double gainScale = 1;
    if (cooling)
        gainScale = 1 + cooling->confidence * (std::clamp(g.referenceSensitivity / cooling->sensitivity, 0.5, 2.0) - 1);

    // 4. Smoothing.
    if (!smoothed) {
        smoothed = in.temperature;
    } else {
        const double previous = *smoothed;
        *smoothed += (0.2 + 0.3 * u) * (in.temperature - previous);
        slope += 0.15 * ((*smoothed - previous) / dt - slope);
    }

    // 5. Errors now and a look-ahead along the trend.
    const double error = *smoothed - target;
    const double errorAhead = error + std::clamp(g.lookAhead * slope, -3.0, 3.0);

    // 6. Rest hold.
    restHold = std::max(restHold - dt, 0.0);
    bool holdExpired = restHold == 0;

    // 7. States that may end the step early.
    if (state == State::unreachable) {
        outOfReachFor += dt;
        const bool powerDropped = in.power && outOfReachPower && *in.power <= *outOfReachPower * 2 / 3;
        if (error > g.deadband && !powerDropped && outOfReachFor < outOfReachWait) {
            previousError = error;
            return {std::nullopt, State::unreachable};
        }
        saturated = hopeless = 0;
        resumeDriving(limit, in.fanLevel);
    } else if (state == State::resting) {
        const double fanLevel = finiteOr(in.fanLevel, 0);
        const bool warming = (errorAhead >= -0.5 * g.deadband && slope > wakeSlope) || error >= 0;
        const bool heatNow = in.load && *in.load > 0.4 && error > -2 && slope > 0;
        const bool heatComing = in.forecast && in.forecast->confidence >= 0.5 && in.forecast->load > 0.5 &&
                                in.forecast->load > in.load.value_or(0) + 0.2 && error > -1.5;
        const bool fansFaster = in.fanLevel && (fanLevel > 0.04 || fanLevel > limit + 0.01);
        if (warming || heatNow || heatComing) {
            lastWake = warming ? Wake::temperature : Wake::heat;
            resumeDriving(limit, in.fanLevel);
        } else if (fansFaster) {
            // macOS sped the fans up: take them from there, and stay awake a while.
            lastWake = Wake::fansFaster;
            resumeDriving(limit, in.fanLevel);
            if (error <= -g.deadband) output = integrator = 0;
            restHold = holdAfterFansFaster;
            holdExpired = false;
        } else {
            previousError = error;
            return {std::nullopt, State::resting};
        }
    }

    // 8. How far the model's settling temperature is off the observed trend.
    if (cooling) {
        const double projected = *smoothed + slope * 60 * cooling->timeConstant;
        const double modelled = cooling->steadyState(in.power, output);
        modelOffset += std::min(dt / 180, 1.0) * (std::clamp(projected - modelled, -10.0, 10.0) - modelOffset);
    }

    // 9–10. Feed-forward from the load now and the forecast.
    double forecastWeight = 0;
    const double feed = feedForward(error, limit, in, forecastWeight);

    // 11. Integrator, velocity form.
    if (std::abs(error) > g.deadband || std::abs(errorAhead) > g.deadband) {
        const double kp = g.proportional * (0.01 + 0.03 * u) * gainScale;
        const double ki = g.integral * (0.0004 + 0.0012 * u) * gainScale;
        const double proportional = previousError ? kp * (error - *previousError) : 0;
        // A rising forecast shifts the integral from the look-ahead error toward the plain error.
        integrator += proportional + dt * ki * (errorAhead - forecastWeight * (errorAhead - error));
    } else if (error <= 0 && slope <= coolingSlope) {
        integrator -= 0.00025 * dt;
    }
    previousError = error;

    // 12. Anti-windup.
    integrator = std::min(std::max(integrator, -feed), std::max(limit - feed, 0.0));

    // 13. Slew.
    const double desired = std::min(limit, feed + integrator);
    const double largestMove = dt * (0.005 + 0.01 * u);
    output = std::clamp(std::clamp(desired, output - largestMove, output + largestMove), 0.0, limit);

    return conclude(in, error, limit, dt, holdExpired);
}

double FanController::feedForward(double error, double limit, const Inputs& in, double& forecastWeight) const {
    const Gains& g = gainsFor(timeScale);
    const double ramp = clamp01((error + 2) / 2); // 0 at 2 °C below target, 1 at the target
    const double hold = in.target - modelOffset;
    const double load = in.load.value_or(0);
    double feed = loadFeedForward(g, load, ramp, cooling, in.power, hold, limit);

    forecastWeight = 0;
    if (in.forecast && in.forecast->confidence > 0) {
        const double reliance = std::min(in.forecast->confidence, 1.0);
        const double blendedLoad = load + reliance * (clamp01(in.forecast->load) - load);
        const double blendedPower =
            in.power ? *in.power + reliance * (in.forecast->power - *in.power) : in.forecast->power;
        const double forecastFeed = loadFeedForward(g, blendedLoad, ramp, cooling, blendedPower, hold, limit);
        const double change = std::clamp(forecastFeed - feed, -0.4, 0.4);
        feed = std::clamp(feed + change, 0.0, limit);
        forecastWeight = reliance * clamp01(change / 0.4);
    }
    return feed;
}

FanController::Output FanController::conclude(const Inputs& in, double error, double limit, double dt,
                                              bool holdExpired) {
    const Gains& g = gainsFor(timeScale);

    // 14. Rest once the fans are idle, the temperature is below target and not rising, for a minute.
    if (output <= 0.001 && error <= -0.5 * g.deadband && slope <= restSlope && holdExpired) {
        restingCandidate += dt;
        if (restingCandidate >= restAfter) {
            state = State::resting;
            restingCandidate = saturated = 0;
            return {std::nullopt, State::resting};
        }
    } else {
        restingCandidate = 0;
    }

    // 15. Reaching the target ends the back-off.
    if (error <= 0) nextOutOfReachWait = firstOutOfReachWait;

    // 16. Time at the limit while still too warm and not cooling.
    if (output >= limit - 0.02 && error > g.deadband && slope > -coolingSlope) {
        saturated += dt;
    } else if (error <= g.deadband || output < limit - 0.05) {
        saturated = 0;
    }

    // 17. Time a confident model has said even the limit will not do.
    if (cooling && cooling->confidence > 0.7) {
        const bool outOfReach = cooling->steadyState(in.power, limit) + modelOffset > in.target + g.deadband;
        if (outOfReach && error > g.deadband) {
            hopeless += dt;
        } else {
            hopeless = 0;
        }
    }

    // 18. Out of reach: hold the limit when one is in force, else give the fans back for a back-off period.
    if (saturated >= g.timeAtLimit || hopeless >= g.timeHopeless) {
        if (limit < 0.99) {
            state = State::limited;
            return {output, State::limited};
        }
        state = State::unreachable;
        outOfReachFor = 0;
        outOfReachPower = in.power;
        outOfReachWait = nextOutOfReachWait;
        nextOutOfReachWait = std::min(2 * nextOutOfReachWait, longestOutOfReachWait);
        saturated = hopeless = 0;
        return {std::nullopt, State::unreachable};
    }
    state = State::driving;
    return {output, State::driving};
}

} // namespace aerlo
