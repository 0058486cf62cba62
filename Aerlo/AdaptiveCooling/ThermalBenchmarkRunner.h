#pragma once

#include "AdaptiveCooling/BenchmarkSchedule.h"
#include "AdaptiveCooling/BenchmarkVerdict.h"
#include "Platform/BenchmarkLoad.h"
#include "Platform/Clock.h"
#include "Platform/HostInfo.h"
#include "Sensing/TemperatureSource.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aerlo {

// One Thermal Benchmark: walks its schedule step by step (a cool-down, the working phase under load, a tail
// without it), records one run per finished step and stops at once when a fair measurement is no longer
// possible. Passive: it acts only when ticked, about every 1.5 s, on the thread that owns it.
class ThermalBenchmarkRunner {
public:
    using Phase = BenchmarkPhase;

    struct Services {
        std::unique_ptr<BenchmarkLoad> load;
        // Monotonic seconds: every interval the runner measures comes from here, so a wall clock set back or
        // forward moves nothing.
        std::function<double()> uptime;
        // The verdict's date and the start.
        std::function<Date()> now;
        std::function<ThermalState()> thermalState;
    };

    // What a tick is told about the Mac.
    struct Reading {
        bool holding = false;   // Temperature mode still holds the target
        bool pluggedIn = false; // on AC power
        // The held source's temperature, °C; none (or a value that is not finite) when there is no reading.
        std::optional<double> temperature;
        double fanLevel = 0;     // 0 … 1
        double appliedDelta = 0; // the daemon's correction on top of its own demand
    };

    // Stop reasons.
    static constexpr const char* battery = "battery";
    static constexpr const char* holdEnded = "hold ended";
    static constexpr const char* thermalPressure = "thermal pressure";
    static constexpr const char* tooHot = "too hot";
    static constexpr const char* stopped = "stopped";
    static constexpr const char* noReading = "no temperature";
    // Seconds without a temperature after which the run stops.
    static constexpr double readingTimeout = 30;

    ThermalBenchmarkRunner(BenchmarkVerdict::Kind kind, TemperatureSource source, double target,
                           std::optional<std::string> context, Services services);

    // The setup in force after the tick, none once the benchmark has ended (finished or stopped).
    std::optional<std::string> tick(const Reading& reading);
    // Ends the run at once: the load halted, no run for the interrupted step, no verdict.
    void stop(const std::string& reason);
    // Asks of the load again what the last tick asked, so the load's watchdog does not idle it while the owner
    // waits between ticks (on the helper, say). Nothing once the run has ended.
    void keepFed();
    // The verdict of a benchmark that finished every step without a stop; none otherwise.
    std::optional<BenchmarkVerdict> verdict() const;

    std::optional<std::string> currentSetup() const;
    std::optional<std::string> currentWorkload() const;
    // Time figures: each step budgets its working phase, its tail and a 120-s cool-down.
    double remainingSeconds() const;
    double progress() const;     // 0 … 1 over the whole benchmark
    double stepProgress() const; // 0 … 1 within the current step

    BenchmarkVerdict::Kind kind() const { return kind_; }
    TemperatureSource source() const { return source_; }
    double target() const { return target_; }
    const std::optional<std::string>& context() const { return context_; }
    Date started() const { return started_; }
    const std::vector<BenchmarkStep>& schedule() const { return schedule_; }
    std::int64_t index() const { return index_; }
    Phase phase() const { return phase_; }
    bool matched() const { return matched_; }
    std::optional<double> cooldownTemperature() const { return cooldownTemperature_; }
    const std::vector<BenchmarkVerdict::Run>& runs() const { return runs_; }
    const std::optional<std::string>& stopReason() const { return stopReason_; }
    // Thinned-out temperatures of the whole run, oldest first, at most 81.
    const std::vector<double>& history() const { return history_; }
    double historyInterval() const { return historyInterval_; }
    const BenchmarkLoad& load() const { return *load_; }

private:
    void demand(double cpu, bool gpu);

    struct Tally {
        double over = 0;
        double peak = -std::numeric_limits<double>::infinity();
        double fanSum = 0;
        std::int64_t fanCount = 0;
        std::int64_t changes = 0;
        double raised = 0;
        double reduced = 0;
        std::optional<double> settledFan;
    };

    void cool(double now, double temperature);
    std::optional<std::string> work(const BenchmarkStep& step, double now, double dt, const Reading& reading,
                                    std::optional<double> temperature);
    void count(double dt, const Reading& reading, double temperature);
    std::optional<std::string> finishStep(const BenchmarkStep& step, double now, std::optional<double> temperature);
    double laterBudget() const;
    void recordHistory(double now, double temperature);
    void end();
    double budget(const BenchmarkStep& step) const;

    BenchmarkVerdict::Kind kind_;
    TemperatureSource source_;
    double target_;
    std::optional<std::string> context_;
    std::unique_ptr<BenchmarkLoad> load_;
    std::function<double()> uptime_;
    std::function<Date()> now_;
    std::function<ThermalState()> thermalState_;
    Date started_;
    std::vector<BenchmarkStep> schedule_;

    std::int64_t index_ = 0;
    Phase phase_ = Phase::cooling;
    double phaseStart_;
    std::optional<double> startTemperature_;
    std::optional<double> cooldownTemperature_;
    std::optional<double> stableSince_;
    std::optional<double> lastTick_;
    std::pair<double, bool> lastDemand_{0, false}; // CPU share and GPU last asked of the load
    std::optional<double> missingSince_;
    bool matched_ = true;
    Tally tally_;
    std::vector<BenchmarkVerdict::Run> runs_;
    std::optional<std::string> stopReason_;
    std::vector<double> history_;
    double historyInterval_ = 5;
    std::optional<double> lastHistory_;
};

} // namespace aerlo
