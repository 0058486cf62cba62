/*
 * Plays a scripted workload to the simulated Mac in 2-s steps, lets a policy set the fans, and
 * reduces the run to figures. Each step reads the Mac, asks the policy, drives or releases the
 * fans and then advances the clock, so a decision can show in the next reading at the earliest.
 * Both policies carry state between steps, so comparable runs need a fresh policy object each.
 */
#include "ClosedLoop.h"

#include <algorithm>
#include <cmath>

namespace aerlo::bench {

namespace {

constexpr double tick = 2; // s, the daemon's control period
constexpr double band = 1; // °C, "settled"

struct Sample {
    double time;
    double temperature;
    double target;
    double fan;
    double error() const { return temperature - target; }
};

// The source reads as its hottest sensor, each with its own noise: the temperature figures use a 10-s mean so
// that a single noisy reading does not count as leaving the band.
std::vector<Sample> averaged(std::vector<Sample> samples) {
    constexpr std::size_t window = 5;
    // The raw readings are copied first, because the loop overwrites the samples and later means
    // must not average earlier means.
    std::vector<double> temperatures;
    for (const auto& sample : samples) temperatures.push_back(sample.temperature);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The window trails: sample 6 averages samples 2 to 6, while sample 2 has only samples 0
        // to 2 to average.
        const std::size_t from = i + 1 >= window ? i + 1 - window : 0;
        double sum = 0;
        for (std::size_t j = from; j <= i; ++j) sum += temperatures[j];
        samples[i].temperature = sum / double(i + 1 - from);
    }
    return samples;
}

Figures judge(const std::vector<Sample>& raw, double settleFrom) {
    const auto samples = averaged(raw);
    Figures figures;
    std::size_t first = 0;
    while (first < samples.size() && samples[first].time < settleFrom) ++first;
    // Overshoot counts from the first approach into the band, so a lowered target is not an overshoot.
    std::size_t approached = first;
    while (approached < samples.size() && std::abs(samples[approached].error()) > band) ++approached;
    // A run that never enters the band has no approach, so overshoot then counts from the settling
    // start.
    if (approached == samples.size()) approached = first;
    std::optional<std::size_t> lastOutside;
    for (std::size_t i = first; i < samples.size(); ++i) {
        if (i >= approached) figures.overshoot = std::max(figures.overshoot, samples[i].error());
        if (std::abs(samples[i].error()) > band) lastOutside = i;
    }
    // This start holds only if the last sample is still outside the band: of 900 samples, the
    // error is then averaged from sample 675 on.
    std::size_t settledFrom = samples.size() - samples.size() / 4;
    if (!lastOutside) {
        figures.settleTime = 0;
        settledFrom = first;
    } else if (*lastOutside + 1 < samples.size()) {
        // Settling ends at the sample after the last one outside: with the load step at 120 s and
        // the last excursion at 298 s, it took 180 s.
        figures.settleTime = samples[*lastOutside + 1].time - settleFrom;
        settledFrom = *lastOutside + 1;
    }
    double errors = 0;
    for (std::size_t i = settledFrom; i < samples.size(); ++i) errors += std::abs(samples[i].error());
    figures.meanError = errors / double(samples.size() - settledFrom);

    double fans = 0;
    // The fan figures cover the whole run, including the time before the settling start.
    for (std::size_t i = 0; i < samples.size(); ++i) {
        fans += samples[i].fan;
        if (i > 0) figures.fanMovement += std::abs(samples[i].fan - samples[i - 1].fan);
    }
    figures.meanFan = fans / double(samples.size());
    return figures;
}

} // namespace

std::optional<double> ControllerPolicy::decide(const SimulatedMac::Reading& reading, double target, double limit) {
    if (!reading.temperature) return std::nullopt;
    if (!controller_) {
        // The fans start under the firmware: a controller that finds the source below target starts resting.
        const bool startResting = *reading.temperature <= target;
        // Built on the first step that has a temperature, since the starting state depends on it,
        // and kept from then on, so a later target change meets a controller with its history.
        controller_.emplace(FanController::timeScaleFor(source_), Responsiveness::automatic, 0,
                            startResting ? FanController::State::resting : FanController::State::driving);
        controller_->cooling = cooling_;
    }
    return controller_
        ->step({.load = reading.load, .power = reading.power, .fanLevel = reading.fanLevel,
                .temperature = *reading.temperature, .target = target, .speedLimit = limit, .dt = tick})
        .level;
}

std::optional<double> PiPolicy::decide(const SimulatedMac::Reading& reading, double target, double limit) {
    constexpr double proportional = 0.04; // level per °C
    constexpr double integralGain = 0.0008; // level per °C per second
    if (!reading.temperature) return std::nullopt;
    const double error = *reading.temperature - target;
    // Clamping the stored integral keeps it from winding up while the limit holds the fans back.
    // At 5 °C above target it grows by 0.008 a step, on top of a proportional 0.2.
    integral_ = std::clamp(integral_ + integralGain * error * tick, 0.0, limit);
    return std::clamp(proportional * error + integral_, 0.0, limit);
}

Figures runScenario(const Scenario& scenario, FanPolicy& policy, TemperatureSource source,
                    const std::optional<ThermalProfile>& profile) {
    SimulatedMac mac(AERLO_MACHINES_DIR "/mac15-6.json", sim::Workload::timeline(scenario.workload, false), source,
                     profile);
    std::vector<Sample> samples;
    for (double time = 0; time < scenario.duration; time += tick) {
        const double target =
            scenario.targetChangeAt && time >= *scenario.targetChangeAt ? scenario.changedTarget : scenario.target;
        // Read before deciding, so the sample below pairs this temperature with the fan level in
        // force before the new decision.
        const auto reading = mac.read(time);
        if (const auto level = policy.decide(reading, target, scenario.speedLimit))
            mac.drive(*level);
        else
            mac.release();
        // A step without a temperature leaves no sample, and an unreadable fan level counts as 0.
        if (reading.temperature) samples.push_back({time, *reading.temperature, target, reading.fanLevel.value_or(0)});
        mac.advance(tick);
    }
    return judge(samples, scenario.settleFrom);
}

} // namespace aerlo::bench
