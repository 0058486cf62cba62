// The daemon's side of the thirteen link methods: each checks its arguments, then acts through the fan
// primitives. A failure answers with its text and leaves the daemon consistent.

#include "Helper/HelperDaemon.h"
#include "Helper/HelperFailure.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

link::Text failed(HelperFailure::Kind kind, std::string detail = {}) {
    return englishText({kind, std::move(detail)});
}

template <class T> link::Data encodedOrEmpty(const T& value) {
    try {
        return json::encode(value);
    } catch (const std::exception&) {
        return {}; // a non-finite number somewhere: the app reads "nothing"
    }
}

} // namespace

// Runs `work` only once the SMC is open, so the lambdas passed to it can use `smc_` directly. An
// empty result means success, here and in the methods below.
link::Text HelperDaemon::withSMC(const std::function<link::Text()>& work) {
    if (!openSMC()) return failed(HelperFailure::Kind::smcUnavailable);
    return work();
}

// The checks come before the first change, so a refused request leaves Temperature mode and the
// fans as they were. `fan` is checked against the count before it is narrowed to `int`.
link::Text HelperDaemon::setFan(link::Integer fan, link::Real rpm) {
    return withSMC([&]() -> link::Text {
        const FanFacts facts = fanFacts();
        if (facts.countError) return *facts.countError;
        if (fan < 0 || fan >= facts.count) return failed(HelperFailure::Kind::noSuchFan);
        const int index = static_cast<int>(fan);
        const FanRange& range = facts.ranges[std::size_t(index)];
        if (!range.usable() || !std::isfinite(rpm))
            return failed(HelperFailure::Kind::fanLimitsUnreadable, std::to_string(index + 1));
        if (underThermalPressure())
            return failed(HelperFailure::Kind::thermalPressure);
        clearControl(); // other fans keep their mode; the tick puts back manual ones the app did not set
        try {
            // For a range of 1200 to 6000 rpm, a request for 7000 becomes 6000 and one for 500
            // becomes 1200.
            setFanSpeed(index, std::clamp(rpm, *range.low, *range.high));
            return std::nullopt;
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    });
}

// Forgets any pending recovery first, so that a retry doesn't take back the fan being set. The fan
// enters `userFans_` only after its target is written; a failure before that restores it to
// automatic, and the error is rethrown for `setFan` to report.
void HelperDaemon::setFanSpeed(int fan, double rpm) {
    recovery_.forget(fan);
    try {
        unlockFan(fan);
        smc_->write(fanKey(fan, "Tg"), rpm);
        userFans_.insert(fan);
    } catch (const std::runtime_error&) {
        const auto outcomes = restoreAutomatic(*smc_, {fan}, 3, environment_.pause);
        // The fan may still be listed from an earlier call that succeeded.
        userFans_.erase(fan);
        recovery_.record(outcomes, {fan}, environment_.now());
        clearForceTest();
        // A fan that went back properly isn't logged, though the caller still gets the error.
        if (outcomes[0] != RestoreOutcome::restored)
            logHandover(HandoverReason::writeFailed, outcomes, {}, priorState());
        throw;
    }
}

// While a target is held, giving back one fan ends Temperature mode for all of them, since
// `driveFans` would take that fan again. The fan is then restored once more on its own, and that
// outcome makes the reply.
link::Text HelperDaemon::setAuto(link::Integer fan) {
    return withSMC([&]() -> link::Text {
        const FanFacts facts = fanFacts();
        if (facts.countError) return *facts.countError;
        if (fan < 0 || fan >= facts.count) return failed(HelperFailure::Kind::noSuchFan);
        const int index = static_cast<int>(fan);
        if (targetTemperature_) handBack(HandoverReason::requested);
        userFans_.erase(index);
        const auto outcomes = restoreAutomatic(*smc_, {index}, 3, environment_.pause);
        // Recorded after `handBack`, which replaces `recovery_`, so a fan left unconfirmed here
        // stays known to the tick's retries.
        recovery_.record(outcomes, {index}, environment_.now());
        clearForceTest();
        return FanRecovery::message(outcomes, std::vector<int>{index});
    });
}

link::Text HelperDaemon::setAllAuto() {
    // An SMC opened here has just had every fan handed back by the start-up work.
    if (!openSMC()) return failed(HelperFailure::Kind::smcUnavailable);
    const auto outcomes = handBack(HandoverReason::requested);
    return FanRecovery::message(outcomes);
}

// Stores the new settings, then acts on the fans at once. A non-finite target or an unreadable
// source is refused before anything changes. A new target on the same source keeps the running
// controllers and their output, so the fans carry on from where they are.
link::Text HelperDaemon::setTargetTemperature(link::Real target, link::Integer sourceCode,
                                              link::Integer responsivenessCode, link::Real speedLimit) {
    return withSMC([&]() -> link::Text {
        if (!std::isfinite(target)) return failed(HelperFailure::Kind::invalidTemperature);
        const TemperatureSource source = sourceFromWire(sourceCode);
        if (!sourceTemperature(source))
            return failed(HelperFailure::Kind::noSensor, displayName(source));
        target = clampTarget(source, target);
        responsiveness_ = responsivenessFromWire(responsivenessCode);
        // A limit of 0.1 becomes 0.2, 1.5 becomes 1.0, and a non-finite one means full range.
        speedLimit_ = std::isfinite(speedLimit) ? std::clamp(speedLimit, 0.2, 1.0) : 1.0;
        userFans_.clear();
        recovery_ = FanRecovery{}; // Temperature mode takes every fan

        // Compares with the old source and target, so the new ones are stored only further down.
        // Sending the same target again, within 0.01 °C, keeps the held correction.
        if (!targetTemperature_ || source != temperatureSource_ || !controller_)
            startControllers(source, target);
        else if (std::abs(*targetTemperature_ - target) > 0.01)
            correction_.reset(); // planned for another target
        for (auto* pair : {&controller_, &reactive_})
            if (*pair) (*pair)->responsiveness = responsiveness_;
        temperatureSource_ = source;
        targetTemperature_ = target;

        // Act now rather than at the next tick.
        if (controller_ && controller_->state == FanController::State::resting) {
            // A resting controller leaves the fans to macOS, so any still manual are released
            // instead of driven.
            releaseFans();
            return std::nullopt;
        }
        try {
            driveFans(false, controller_ ? controller_->output : 0);
        } catch (const std::runtime_error& error) {
            // This also drops the target stored above, so the daemon doesn't go on reporting a
            // control it couldn't start.
            handBack(HandoverReason::writeFailed);
            return error.what();
        }
        return std::nullopt;
    });
}

// Rests at first only when no fan is manual and the source is at or below the target. With a
// target of 60 °C and no manual fan, 55 °C starts resting at level 0, while 65 °C starts driving
// at the fans' mean level. Both controllers begin identical.
void HelperDaemon::startControllers(TemperatureSource source, double target) {
    fanFacts_.reset(); // a new pair looks at the fans afresh
    bool anyManual = false;
    for (int fan = 0, count = fanFacts().count; fan < count && !anyManual; ++fan)
        anyManual = smc_->readNumber(smc_->fanModeKey(fan)) == 1.0;
    // A reading lost since the caller's check counts as being at the target, which still allows a
    // resting start.
    const double present = sourceTemperature(source).value_or(target);
    const bool startResting = !anyManual && present <= target;
    // A pair that drives starts where the fans are now, whoever runs them: starting from 0 would first
    // slow down fans that macOS had sped up for a hot Mac.
    double level = startResting ? 0 : meanLevel().value_or(0);
    if (!std::isfinite(level)) level = 0;
    const auto state = startResting ? FanController::State::resting : FanController::State::driving;
    const auto scale = FanController::timeScaleFor(source);
    controller_ = FanController(scale, responsiveness_, level, state);
    reactive_ = FanController(scale, responsiveness_, level, state);
    assist_.appliedDelta = 0;
    correction_.reset();
    reportedUnavailable_.clear();
    lastControlTime_.reset();
}

link::Real HelperDaemon::targetTemperatureReply() const { return targetTemperature_.value_or(0); }

// Under thermal pressure this answers 0 whatever state the controller is in, because `tick` then
// drives the fans without it. `priorState` makes no such exception.
link::Integer HelperDaemon::controlState() const {
    if (!targetTemperature_) return controlStateWithoutTarget;
    if (underThermalPressure() || !controller_) return 0;
    return static_cast<link::Integer>(controller_->state);
}

link::Text HelperDaemon::setThermalProfile(const link::Data& data) {
    ThermalProfile profile;
    try {
        // Decoded into a local, so bad data leaves the estimator's present profile in force.
        profile = json::decode<ThermalProfile>(data);
    } catch (const std::exception&) {
        return failed(HelperFailure::Kind::invalidProfile);
    }
    overallEstimator_.setProfile(profile.normalized());
    return std::nullopt;
}

link::Text HelperDaemon::setPowerForecast(link::Real watts, link::Real confidence) {
    // A forecast of 350 W at confidence 1.4 is kept as 300 W at 1.0 and expires 15 s from now. A
    // confidence of 0 or less, or a non-finite number, clears the forecast and still counts as
    // success.
    if (std::isfinite(watts) && std::isfinite(confidence) && confidence > 0)
        powerForecast_ = PowerForecast{std::clamp(watts, 0.0, 300.0), std::min(confidence, 1.0), environment_.now() + 15};
    else
        powerForecast_.reset();
    return std::nullopt;
}

link::Text HelperDaemon::setCoolingCorrection(const link::Data& data) {
    const auto correction = CoolingCorrection::fromData(data);
    // Data that doesn't decode is refused and leaves the held correction in place, unlike a
    // decoded one that doesn't match.
    if (!correction) return failed(HelperFailure::Kind::invalidCorrection);
    if (targetTemperature_ && correction->appliesTo(static_cast<int>(temperatureSource_), *targetTemperature_)) {
        // A lifetime of 300 s is cut to 120 s, then turned into an expiry time on the daemon's own
        // clock.
        const double lifetime = std::min(correction->lifetime, CoolingCorrection::longestLifetime);
        correction_ = HeldCorrection{*correction, environment_.now() + lifetime};
    } else {
        correction_.reset(); // one that does not match clears the one held
    }
    return std::nullopt;
}

link::Data HelperDaemon::handoverLog() const { return encodedOrEmpty(handovers_); }

link::Data HelperDaemon::controlTelemetry() const { return encodedOrEmpty(lastTelemetry_); }

link::Text HelperDaemon::setReleasesFansOnSleep(link::Flag releases) {
    releasesFansOnSleep_ = releases;
    return std::nullopt;
}

} // namespace aerlo
