#pragma once

#include "Platform/HostInfo.h"
#include "Platform/JsonCoding.h"
#include "Platform/SettingsKey.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

class SMC;
class UserDefaults;
struct TemperatureSensors;

// What every temperature key of this Mac typically reads while the Mac is idle and while it is busy. Stored
// under "sensorProfile".
struct SensorProfile {
    struct Readings {
        std::optional<double> idle; // °C
        std::optional<double> busy; // °C

        bool operator==(const Readings&) const = default;
        template <class C> friend void describe(C& c, Readings& v) {
            c("idle", v.idle);
            c("busy", v.busy);
        }
    };
    enum class State { idle, busy };

    int idleSamples = 0;
    int busySamples = 0;
    std::map<std::string, Readings> keys;

    bool operator==(const SensorProfile&) const = default;
    template <class C> friend void describe(C& c, SensorProfile& v) {
        c("idleSamples", v.idleSamples);
        c("busySamples", v.busySamples);
        c("keys", v.keys);
    }

    static inline const SettingsKey defaultsKey{"sensorProfile"};

    // The stored profile, or an empty one when there is none or it does not decode.
    static SensorProfile load(const UserDefaults& defaults);
    // Stores nothing when the profile does not encode.
    static void save(UserDefaults& defaults, const SensorProfile& profile);

    // Folds one sample of readings into the averages of `state`. Each average follows a new reading with a
    // weight of at least 1/200, however many samples came before.
    void merge(State state, const std::map<std::string, double>& readings);
};

// The share of processor time spent busy between two samples of the host's load counters.
struct CPUUse {
    struct Ticks {
        std::uint64_t busy = 0;
        std::uint64_t total = 0;
    };
    std::optional<Ticks> previous;

    // From the host's counters now; none on the first sample, when they cannot be read, or when they did not
    // move forward.
    std::optional<double> sample(const std::optional<CpuLoadTicks>& counters);
};

// Decides from the processor use when the Mac counts as idle or busy and samples every temperature key into
// the sensor profile then, at most once a minute per state. Lives on the sensor reader's queue.
class SensorProfiler {
public:
    using LoadTicks = std::function<std::optional<CpuLoadTicks>()>;

    SensorProfiler(SensorProfile profile, UserDefaults& defaults, LoadTicks loadTicks = HostInfo::cpuLoadTicks);

    // One look at the Mac at `now` (seconds of uptime). True when the profile took a sample and was saved.
    bool observe(const TemperatureSensors& sensors, SMC& smc, double now);

    const SensorProfile& profile() const { return profile_; }
    std::optional<double> use() const { return use_; }

private:
    std::optional<SensorProfile::State> stateAt(double now);

    SensorProfile profile_;
    UserDefaults& defaults_;
    LoadTicks loadTicks_;
    std::optional<double> lastIdle_;
    std::optional<double> lastBusy_;
    CPUUse cpu_;
    std::optional<double> use_;
    std::optional<double> idleSince_;
    std::optional<double> busySince_;
};

} // namespace aerlo
