/*
 * Runs the benchmark as a state machine that advances only through tick. Each tick first checks
 * the reasons to stop, then either waits for the cool-down to finish or drives the load and
 * tallies the reading. Once a step's tail is over, its tally becomes a run, the index moves on and
 * cooling starts again. Each phase change resets phaseStart_, from which the phase limits and the
 * time figures are measured. Finishing the last step and stopping early both halt the load, but
 * only the first allows a verdict.
 */
#include "AdaptiveCooling/ThermalBenchmarkRunner.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

constexpr double tooHotMargin = 15;        // °C above target
constexpr double stableBand = 0.5;         // °C, first cool-down
constexpr double stableFor = 60;           // s
constexpr double cooldownBand = 1.0;       // °C, later cool-downs
constexpr double cooldownLimit = 600;      // s
constexpr double longestCountedGap = 10;   // s between ticks
constexpr double overMargin = 0.5;         // °C above target before degree-minutes count
constexpr double fanChange = 0.05;
constexpr double correctionActive = 0.005; // applied delta that counts as a correction
constexpr std::size_t historyLimit = 80;

double finiteOr(double value, double fallback) { return std::isfinite(value) ? value : fallback; }

} // namespace

// started_ and phaseStart_ call now_ and uptime_, the members already moved into, not the emptied
// services. This relies on the header declaring those two functions first.
ThermalBenchmarkRunner::ThermalBenchmarkRunner(BenchmarkVerdict::Kind kind, TemperatureSource source, double target,
                                               std::optional<std::string> context, Services services)
    : kind_(kind), source_(source), target_(target), context_(std::move(context)), load_(std::move(services.load)),
      uptime_(std::move(services.uptime)), now_(std::move(services.now)),
      thermalState_(std::move(services.thermalState)), started_(now_()), schedule_(makeSchedule(kind)),
      phaseStart_(uptime_()) {}

std::optional<std::string> ThermalBenchmarkRunner::tick(const Reading& reading) {
    if (phase_ == Phase::done) {
        load_->halt();
        return std::nullopt;
    }
    // Reached only with an empty schedule, since finishStep itself ends the run after the last
    // step.
    if (index_ >= std::int64_t(schedule_.size())) {
        end();
        return std::nullopt;
    }
    const auto fail = [this](const char* reason) -> std::optional<std::string> {
        stop(reason);
        return std::nullopt;
    };
    // The order decides which reason is kept when several apply: battery comes before a lost hold,
    // and both come before heat.
    if (!reading.pluggedIn) return fail(battery);
    if (!reading.holding) return fail(holdEnded);
    const ThermalState state = thermalState_();
    if (state == ThermalState::serious || state == ThermalState::critical) return fail(thermalPressure);

    // A missing temperature is no reading, never 0 °C: nothing of this tick is measured, and a sensor that
    // stays away ends the run.
    std::optional<double> temperature = reading.temperature;
    if (temperature && !std::isfinite(*temperature)) temperature.reset();
    if (temperature && *temperature > target_ + tooHotMargin) return fail(tooHot);

    const double now = uptime_();
    // The first tick has no interval. lastTick_ moves on even when the temperature is missing, so
    // the time of a missed reading is not added to the next measured one.
    const double dt = lastTick_ ? std::max(0.0, now - *lastTick_) : 0;
    lastTick_ = now;
    if (temperature) {
        missingSince_.reset();
        recordHistory(now, *temperature);
    } else {
        // Timed from the first miss in a row; a single good reading clears it.
        if (!missingSince_) missingSince_ = now;
        if (now - *missingSince_ >= readingTimeout) return fail(noReading);
    }

    // Stays valid while finishStep advances index_, because the schedule itself does not change.
    const BenchmarkStep& step = schedule_[std::size_t(index_)];
    if (phase_ == Phase::cooling) {
        // The load is kept idle even without a temperature, but only a tick with a reading can end
        // the cool-down.
        demand(0, false);
        if (temperature) cool(now, *temperature);
        return step.setup;
    }
    return work(step, now, dt, reading, temperature);
}

void ThermalBenchmarkRunner::demand(double cpu, bool gpu) {
    lastDemand_ = {cpu, gpu};
    load_->setDemand(cpu, gpu);
}

void ThermalBenchmarkRunner::keepFed() {
    if (phase_ != Phase::done) load_->setDemand(lastDemand_.first, lastDemand_.second);
}

// The first cool-down waits for a steady temperature, which becomes the reference for the whole
// benchmark. Later ones wait to come back to that reference, so that the steps start alike.
void ThermalBenchmarkRunner::cool(double now, double temperature) {
    bool reached = false;
    if (!cooldownTemperature_) {
        // startTemperature_ serves as the anchor here. With an anchor of 50.0, a reading of 50.4
        // keeps the clock running, while 50.6 becomes the new anchor and restarts it.
        if (stableSince_ && startTemperature_ && std::abs(temperature - *startTemperature_) < stableBand) {
            reached = now - *stableSince_ >= stableFor;
        } else {
            stableSince_ = now;
            startTemperature_ = temperature;
        }
    } else {
        reached = std::abs(temperature - *cooldownTemperature_) <= cooldownBand;
    }
    // After the limit the step starts anyway, and matched_ records that the wanted temperature was
    // not reached. If this happens in the first cool-down, the reference is simply the current
    // temperature.
    if (!reached && now - phaseStart_ < cooldownLimit) return;
    matched_ = reached;
    if (!cooldownTemperature_) cooldownTemperature_ = temperature;
    startTemperature_ = temperature;
    phase_ = Phase::working;
    phaseStart_ = now;
}

std::optional<std::string> ThermalBenchmarkRunner::work(const BenchmarkStep& step, double now, double dt,
                                                        const Reading& reading,
                                                        std::optional<double> temperature) {
    const double elapsed = std::max(0.0, now - phaseStart_);
    if (phase_ == Phase::working) {
        const BenchmarkDemand asked = step.workload.demandAt(elapsed);
        demand(asked.cpu, asked.gpu);
        // The GPU thread is started only when a workload first asks for it, and not again while it
        // exists.
        if (asked.gpu && !load_->hasGPUThread()) load_->startGPU();
    } else {
        demand(0, false);
    }
    // Counts the tail as well as the working phase, so heat that lingers after the load is part of
    // the result.
    if (temperature) count(dt, reading, *temperature);

    if (phase_ == Phase::working) {
        // The load was already asked for in this tick, so it drops to idle on the next one.
        if (elapsed >= step.workload.duration) {
            phase_ = Phase::tail;
            phaseStart_ = now;
        }
        return step.setup;
    }
    if (elapsed < step.workload.tail) return step.setup;
    return finishStep(step, now, temperature);
}

void ThermalBenchmarkRunner::count(double dt, const Reading& reading, double temperature) {
    const double d = temperature - target_;
    // A long pause between ticks is cut short: 40 s counts as 10 s. At 3.5 °C above target that
    // adds 3 × 10 / 60 = 0.5 degree-minutes.
    const double minutes = std::min(dt, longestCountedGap) / 60;
    if (d - overMargin > 0) tally_.over += (d - overMargin) * minutes;
    tally_.peak = std::max(tally_.peak, d);
    const double fan = std::clamp(finiteOr(reading.fanLevel, 0), 0.0, 1.0);
    // The average is taken per reading, not weighted by time.
    tally_.fanSum += fan;
    tally_.fanCount += 1;
    const double delta = finiteOr(reading.appliedDelta, 0);
    if (delta > correctionActive) tally_.raised += minutes;
    if (delta < -correctionActive) tally_.reduced += minutes;
    // Compares with the last settled level, not the previous reading, so slow drift counts and
    // jitter does not. Levels 0.40, 0.43 and 0.46 make one change, at 0.46, which becomes the new
    // settled level.
    if (!tally_.settledFan) {
        tally_.settledFan = fan;
    } else if (std::abs(fan - *tally_.settledFan) > fanChange) {
        tally_.changes += 1;
        tally_.settledFan = fan;
    }
}

std::optional<std::string> ThermalBenchmarkRunner::finishStep(const BenchmarkStep& step, double now,
                                                              std::optional<double> temperature) {
    // cool sets the start before any work begins, so the fallbacks only keep the value defined.
    const double start = startTemperature_.value_or(temperature.value_or(target_));
    BenchmarkVerdict::Run run;
    run.workload = step.workload.name;
    run.setup = step.setup;
    run.order = step.order;
    run.overDegreeMinutes = tally_.over;
    // A step measured no temperature at all only when every reading went missing; its peak is then unknown,
    // and the start stands in so the stored verdict stays finite.
    run.peakOver = std::isfinite(tally_.peak) ? tally_.peak : start - target_;
    run.averageFan = tally_.fanCount >= 1 ? tally_.fanSum / double(tally_.fanCount) : 0;
    run.fanChanges = tally_.changes;
    run.startTemperature = start;
    run.matched = matched_;
    run.raisedMinutes = tally_.raised;
    run.reducedMinutes = tally_.reduced;
    runs_.push_back(std::move(run));

    index_ += 1;
    // Cleared only after the run has been recorded. cooldownTemperature_ is kept on purpose, as
    // later cool-downs compare against it.
    tally_ = {};
    phase_ = Phase::cooling;
    phaseStart_ = now;
    // Returns the next step's setup at once, so its cool-down already runs under it.
    if (index_ < std::int64_t(schedule_.size())) return schedule_[std::size_t(index_)].setup;
    end();
    return std::nullopt;
}

void ThermalBenchmarkRunner::stop(const std::string& reason) {
    // A set reason makes verdict return none, however many runs were recorded.
    stopReason_ = reason;
    end();
}

void ThermalBenchmarkRunner::end() {
    load_->halt();
    phase_ = Phase::done;
}

void ThermalBenchmarkRunner::recordHistory(double now, double temperature) {
    if (lastHistory_ && now - *lastHistory_ < historyInterval_) return;
    lastHistory_ = now;
    const bool full = history_.size() >= historyLimit;
    // The 81st entry triggers the thinning: every second one is kept, 41 in all including the
    // first and the newest, and the interval doubles, at first from 5 to 10 s.
    history_.push_back(temperature);
    if (!full) return;
    std::vector<double> thinned;
    for (std::size_t i = 0; i < history_.size(); i += 2) thinned.push_back(history_[i]);
    history_ = std::move(thinned);
    historyInterval_ *= 2;
}

std::optional<BenchmarkVerdict> ThermalBenchmarkRunner::verdict() const {
    if (stopReason_ || phase_ != Phase::done || runs_.empty()) return std::nullopt;
    return BenchmarkVerdict::evaluate(kind_, static_cast<std::int64_t>(source_), runs_, context_, now_(), target_);
}

// After a stop this still names the interrupted step, because index_ stays where it was.
std::optional<std::string> ThermalBenchmarkRunner::currentSetup() const {
    if (index_ >= std::int64_t(schedule_.size())) return std::nullopt;
    return schedule_[std::size_t(index_)].setup;
}

std::optional<std::string> ThermalBenchmarkRunner::currentWorkload() const {
    if (index_ >= std::int64_t(schedule_.size())) return std::nullopt;
    return schedule_[std::size_t(index_)].workload.name;
}

// The cool-down share is an estimate, since a real cool-down may take up to cooldownLimit.
double ThermalBenchmarkRunner::budget(const BenchmarkStep& step) const {
    return step.workload.duration + step.workload.tail + coolDownBudget;
}

double ThermalBenchmarkRunner::laterBudget() const {
    double later = 0;
    for (std::size_t i = std::size_t(index_) + 1; i < schedule_.size(); ++i) later += budget(schedule_[i]);
    return later;
}

double ThermalBenchmarkRunner::remainingSeconds() const {
    if (phase_ == Phase::done || index_ >= std::int64_t(schedule_.size())) return 0;
    const double later = laterBudget();
    const auto& workload = schedule_[std::size_t(index_)].workload;
    const double since = std::max(uptime_() - phaseStart_, 0.0);
    switch (phase_) {
    // A cool-down that outlasts its budget adds 0, so the remaining time stands still until the
    // work begins.
    case Phase::cooling: return later + workload.tail + workload.duration + std::max(coolDownBudget - since, 0.0);
    case Phase::working: return later + workload.tail + std::max(workload.duration - since, 0.0);
    default: return later + std::max(workload.tail - since, 0.0);
    }
}

double ThermalBenchmarkRunner::progress() const {
    double total = 0;
    for (const auto& step : schedule_) total += budget(step);
    if (!(total > 0)) return 0;
    // Any end counts as complete, a stop included, whereas stepProgress gives 0 then.
    if (phase_ == Phase::done) return 1;
    return std::clamp(1 - remainingSeconds() / total, 0.0, 1.0);
}

double ThermalBenchmarkRunner::stepProgress() const {
    if (phase_ == Phase::done || index_ >= std::int64_t(schedule_.size())) return 0;
    const auto& step = schedule_[std::size_t(index_)];
    // Taking off the later steps leaves what remains of this one. With 300 s of work, a 60 s tail
    // and a 120 s cool-down, 60 s into the work gives 1 - 300 / 480 = 0.375.
    return std::clamp(1 - (remainingSeconds() - laterBudget()) / budget(step), 0.0, 1.0);
}

} // namespace aerlo
