/*
 * Builds up, key by key, what the temperature sensors read in an idle and in a busy Mac. Each
 * `observe` turns the load counters into a smoothed processor use, and only a use that has stayed
 * low or high long enough names a state. The keys are then read, implausible values dropped, and
 * the rest averaged into that state and saved. The hold times and gaps are differences of the
 * caller's `now`, so it has to come from one clock that moves forward.
 */
#include "Sensing/SensorProfile.h"

#include "Platform/UserDefaults.h"
#include "Sensing/SMC.h"
#include "Sensing/TemperatureSensors.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace aerlo {
namespace {

// A use between the two limits belongs to neither state and restarts both holds, so a passing load
// is not averaged into either.
constexpr double idleUse = 0.1;
constexpr double busyUse = 0.5;
constexpr double smoothing = 0.2;
constexpr double idleHold = 60;   // s of idle use before an idle sample
constexpr double busyHold = 30;   // s of busy use before a busy sample
constexpr double sampleGap = 60;  // s between two samples of one state
constexpr int mostPastWeight = 199;

// Also keeps NaN and infinity out: one of them in an average would stay there for good.
bool plausible(double celsius) { return std::isfinite(celsius) && celsius >= 5 && celsius <= 130; }

} // namespace

SensorProfile SensorProfile::load(const UserDefaults& defaults) {
    return defaults.record<SensorProfile>(std::string(defaultsKey)).value_or(SensorProfile{});
}

void SensorProfile::save(UserDefaults& defaults, const SensorProfile& profile) {
    defaults.setRecordIfEncodable(std::string(defaultsKey), profile);
}

// `samples` counts merges, not readings per key, so a key seen for the first time takes its value
// unweighted. With 3 samples behind it, an average of 40 and a reading of 44 give (3 * 40 + 44) /
// 4 = 41.
void SensorProfile::merge(State state, const std::map<std::string, double>& readings) {
    int& samples = state == State::idle ? idleSamples : busySamples;
    const double n = std::min(samples, mostPastWeight);
    for (const auto& [key, value] : readings) {
        auto& average = state == State::idle ? keys[key].idle : keys[key].busy;
        average = average ? (n * *average + value) / (n + 1) : value;
    }
    ++samples;
}

std::optional<double> CPUUse::sample(const std::optional<CpuLoadTicks>& counters) {
    if (!counters) return std::nullopt;
    const std::uint64_t busy = counters->user + counters->system + counters->nice;
    const Ticks now{busy, busy + counters->idle};
    std::optional<double> use;
    // Busy going from 100 to 130 while the total goes from 1000 to 1100 gives 0.3. The unsigned
    // differences would wrap if a counter went back, hence the checks first.
    if (previous && now.total > previous->total && now.busy >= previous->busy)
        use = double(now.busy - previous->busy) / double(now.total - previous->total);
    // Taken even when no use came out, so counters that restarted serve as the base for the next
    // sample.
    previous = now;
    return use;
}

SensorProfiler::SensorProfiler(SensorProfile profile, UserDefaults& defaults, LoadTicks loadTicks)
    : profile_(std::move(profile)), defaults_(defaults), loadTicks_(std::move(loadTicks)) {}

std::optional<SensorProfile::State> SensorProfiler::stateAt(double now) {
    const auto sampled = cpu_.sample(loadTicks_());
    if (!sampled) return std::nullopt;
    // Moves a fifth of the way to each new sample: from 0.1, a sample of 0.6 gives 0.2. The first
    // sample is taken as it is.
    use_ = use_ ? *use_ + smoothing * (*sampled - *use_) : *sampled;

    if (*use_ <= idleUse) {
        if (!idleSince_) idleSince_ = now;
    } else {
        idleSince_.reset();
    }
    if (*use_ >= busyUse) {
        if (!busySince_) busySince_ = now;
        if (now - *busySince_ >= busyHold) return SensorProfile::State::busy;
    } else {
        busySince_.reset();
    }
    // `idleSince_` is set by the branch above whenever the use is this low, so it can be
    // dereferenced here.
    if (*use_ <= idleUse && now - *idleSince_ >= idleHold) return SensorProfile::State::idle;
    return std::nullopt;
}

bool SensorProfiler::observe(const TemperatureSensors& sensors, SMC& smc, double now) {
    const auto state = stateAt(now);
    if (!state) return false;
    auto& last = *state == SensorProfile::State::idle ? lastIdle_ : lastBusy_;
    if (last && now - *last < sampleGap) return false;
    // Noted before the reads, so an attempt that yields no plausible value also waits out the gap.
    last = now;

    std::vector<std::string> keys;
    for (const auto& [source, sourceKeys] : sensors.keys) keys.insert(keys.end(), sourceKeys.begin(), sourceKeys.end());
    for (const auto& [key, label] : sensors.informational) keys.push_back(key);
    keys.insert(keys.end(), sensors.unknownKeys.begin(), sensors.unknownKeys.end());
    // `unique` drops only neighbouring duplicates, so the keys are sorted first.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    // In one exchange within the sampling pass, rather than a call per key the pass has not read.
    smc.prefetch(keys);
    std::map<std::string, double> readings;
    for (const auto& key : keys)
        if (const auto value = smc.readNumber(key); value && plausible(*value)) readings[key] = *value;
    // Merging nothing would still raise the sample count and so lower the weight of later
    // readings.
    if (readings.empty()) return false;

    profile_.merge(*state, readings);
    SensorProfile::save(defaults_, profile_);
    return true;
}

} // namespace aerlo
