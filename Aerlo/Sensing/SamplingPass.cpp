#include "Sensing/SMC.h"
#include "Sensing/SensorReader.h"

#include <algorithm>
#include <exception>

namespace aerlo {
namespace {

// The fans that read whole: actual, minimum and maximum speed with a range. The target falls back to the
// actual speed; a mode that does not read counts as automatic. Each fan's keys are a chain that stops at
// the first one that does not read; each link is asked for all fans still in it at once.
std::vector<Fan> readFans(SMC& smc) {
    std::vector<Fan> fans;
    for (int i = 0, count = smc.fanCount(); i < count; ++i) fans.push_back({.id = i});
    const auto link = [&](const char* suffix, auto keep) {
        std::vector<std::string> keys;
        for (const Fan& fan : fans) keys.push_back(fanKey(fan.id, suffix));
        smc.prefetch(keys);
        std::erase_if(fans, [&](Fan& fan) {
            const auto value = smc.readNumber(fanKey(fan.id, suffix));
            return !value || !keep(fan, *value);
        });
    };
    link("Ac", [](Fan& fan, double rpm) {
        fan.actual = rpm;
        return true;
    });
    link("Mn", [](Fan& fan, double rpm) {
        fan.minimum = rpm;
        return true;
    });
    link("Mx", [](Fan& fan, double rpm) {
        fan.maximum = rpm;
        return fan.minimum < rpm;
    });

    std::vector<std::string> keys;
    for (const Fan& fan : fans) {
        keys.push_back(fanKey(fan.id, "Tg"));
        keys.push_back(smc.fanModeKey(fan.id));
    }
    smc.prefetch(keys);
    for (std::size_t i = 0; i < fans.size(); ++i) {
        fans[i].target = smc.readNumber(keys[2 * i]).value_or(fans[i].actual);
        fans[i].isManual = smc.readNumber(keys[2 * i + 1]) == 1.0;
    }
    return fans;
}

constexpr TemperatureSource measuredSources[] = {TemperatureSource::cpu, TemperatureSource::gpu,
                                                 TemperatureSource::battery, TemperatureSource::ssd,
                                                 TemperatureSource::memory};

// What every pass reads whatever the readings turn out to be, for one exchange before the reads; into `keys`,
// whose storage the reader keeps from pass to pass.
void collectKeysOfEveryPass(std::vector<std::string>& keys, const TemperatureSensors* sensors) {
    keys.clear();
    keys.emplace_back("FNum");
    if (!sensors) return;
    for (TemperatureSource source : measuredSources)
        if (const auto found = sensors->keys.find(source); found != sensors->keys.end())
            keys.insert(keys.end(), found->second.begin(), found->second.end());
    sensors->appendRegionKeys(keys);
    keys.emplace_back("PSTR");
}

// The keys of the fans the last pass counted, so they come in the pass's first exchange: the count rarely changes,
// and a fan that is gone costs only keys that read as none.
void appendFanKeys(std::vector<std::string>& keys, SMC& smc, int fans) {
    // `fanCount` is at most SMC::mostFans: a count read wrong asks no flood of keys.
    for (int fan = 0; fan < fans; ++fan) {
        for (const char* suffix : {"Ac", "Mn", "Mx", "Tg"}) keys.push_back(fanKey(fan, suffix));
        if (const auto mode = smc.settledFanModeKey(fan)) keys.push_back(*mode);
    }
}

int settledModeKeys(const SMC& smc, int fans) {
    int settled = 0;
    for (int fan = 0; fan < fans; ++fan) settled += smc.settledFanModeKey(fan).has_value();
    return settled;
}

// Why a pass found no fans when the SMC stopped answering (the connection broke or timed out): without it the
// pass reads as a Mac that has no fans.
std::optional<std::string> lostContact(SMC& smc) {
    try {
        smc.read("FNum");
    } catch (const SMCError& error) {
        if (error.kind() == SMCError::Kind::callFailed)
            return std::string("Lost contact with the SMC: ") + error.what();
    }
    return std::nullopt;
}

// The activities the learners hold, for a pass that did not ask them (no sensors yet, a benchmark under way, no
// SMC): the model shows and saves the list a pass names, so an empty one would replace the stored activities.
std::vector<WorkloadPredictor::Entry> heldWorkloads(const UsageLearning& usage) {
    std::vector<WorkloadPredictor::Entry> entries;
    for (auto& activity : usage.facts().activities) entries.push_back(std::move(activity.entry));
    return entries;
}

} // namespace

SensorReader::Snapshot SensorReader::pass(const std::optional<std::string>& frontmost,
                                          const std::optional<WorkloadSetting>& setting, bool profileSensors) {
    {
        std::lock_guard lock(steeringMutex_);
        passSteering_ = steering_;
    }
    if (!smc_) {
        try {
            smc_ = std::make_unique<SMC>(transport_);
        } catch (const std::exception& error) {
            Snapshot failed;
            failed.error = error.what();
            failed.smcUnreachable = true;
            failed.workloads = heldWorkloads(*usage_);
            return failed;
        }
    }
    if (!sensors_ && !discoveringTemperatureKeys_) {
        discoveringTemperatureKeys_ = true;
        queue_.submit([this] { discoverSensors(); });
    }

    SMC::ReadingPass reading(*smc_); // each key once, however many parts of the pass use it
    // The list changes only with the sensors, the fan count or a fan's mode key once settled.
    const PassKeysMade made{sensors_.get(), countedFans_, settledModeKeys(*smc_, countedFans_)};
    if (made != passKeysMade_) {
        collectKeysOfEveryPass(passKeys_, sensors_.get());
        appendFanKeys(passKeys_, *smc_, countedFans_);
        passKeysMade_ = made;
    }
    smc_->prefetch(passKeys_);
    Snapshot snapshot;
    snapshot.fans = readFans(*smc_);
    countedFans_ = smc_->fanCount();
    if (snapshot.fans.empty()) {
        snapshot.error = lostContact(*smc_);
        snapshot.smcUnreachable = snapshot.error.has_value();
    }
    const bool askedLearners = sensors_ && readSensors(snapshot, frontmost, setting, profileSensors);
    if (!askedLearners) snapshot.workloads = heldWorkloads(*usage_);
    if (auto cpu = snapshot.temperatures.find(TemperatureSource::cpu); cpu != snapshot.temperatures.end())
        snapshot.cpuTemperature = cpu->second;
    snapshot.sensors = sensors_;
    return snapshot;
}

void SensorReader::discoverSensors() {
    if (!smc_) return;
    sensors_ = std::make_shared<const TemperatureSensors>(TemperatureSensors::discover(*smc_, chipFamily_()));
}

bool SensorReader::readSensors(Snapshot& snapshot, const std::optional<std::string>& frontmost,
                               const std::optional<WorkloadSetting>& setting, bool profileSensors) {
    SMC& smc = *smc_;
    const TemperatureSensors& sensors = *sensors_;
    for (TemperatureSource source : measuredSources)
        if (const auto celsius = sensors.read(source, smc)) snapshot.temperatures[source] = *celsius;

    const auto power = systemPower(smc);
    const auto fanLevel = meanFanLevel(smc);
    snapshot.hasPowerTelemetry = power.has_value();
    sensors.readRegions(smc, regionReadings_);
    snapshot.overall = estimator_.update(regionReadings_, fanLevel, power, uptime_());
    if (snapshot.overall) snapshot.temperatures[TemperatureSource::overall] = snapshot.overall->celsius;

    if (profileSensors) {
        if (!profiler_) profiler_.emplace(SensorProfile::load(defaults_), defaults_, loadTicks_);
        if (profiler_->observe(sensors, smc, uptime_())) snapshot.sensorProfile = profiler_->profile();
    }

    const PassReadings readings{snapshot.temperatures, power, fanLevel, passSteering_.fansSetByAerlo, now_(), uptime_()};
    learner_.ingest(readings.temperatures, readings.meanFanLevel, power, passSteering_.fansSetByAerlo, readings.uptime,
                    readings.now.secondsSinceReference);
    traces_->ingest(readings, passSteering_.holdTarget, passSteering_.benchmarkActive);
    snapshot.traceCount = traces_->count();
    snapshot.cooling = coolingModels();

    if (!setting || passSteering_.benchmarkActive) return false;
    observeUsage(snapshot, readings, frontmost, *setting);
    return true;
}

// The models change only when a learning window closes, so passes in between hand on the same list.
std::shared_ptr<const std::vector<CoolingModel>> SensorReader::coolingModels() {
    if (!cooling_ || coolingRevision_ != learner_.revision()) {
        auto models = std::make_shared<std::vector<CoolingModel>>();
        for (const auto& [source, model] : learner_.models()) models->push_back(model);
        cooling_ = std::move(models);
        coolingRevision_ = learner_.revision();
    }
    return cooling_;
}

UsageReadings usageReadings(const PassReadings& readings) {
    UsageReadings usage{{}, readings.power, readings.meanFanLevel, readings.fansSetByAerlo, readings.now, readings.uptime};
    for (const auto& [source, celsius] : readings.temperatures) usage.temperatures[int(source)] = celsius;
    return usage;
}

void SensorReader::observeUsage(Snapshot& snapshot, const PassReadings& readings,
                                const std::optional<std::string>& frontmost, const WorkloadSetting& setting) {
    UsageLearning::Report report = usage_->observe({usageReadings(readings), frontmost, setting, passSteering_.patternAllowed});
    forecastLog_.note(report.forecast, report.forecastByModel, report.activityChanged, report.activity, readings.power, readings.uptime,
                      readings.now);
    snapshot.forecast = std::move(report.forecast);
    snapshot.workloads = std::move(report.workloads);
    snapshot.workloadSamples = report.workloadSamples;
    snapshot.workloadDays = report.workloadDays;
    snapshot.workloadModel = std::move(report.workloadModel);
    snapshot.surgeNotes = report.surgeNotes;
    snapshot.surgeDays = report.surgeDays;
    snapshot.surging = report.surging;
    snapshot.surge = std::move(report.surge);
    snapshot.pattern = std::move(report.pattern);
    snapshot.patternLifecycle = patternTraining_ ? PatternLifecycle::training : report.patternLifecycle;
    snapshot.patternReport = std::move(report.patternReport);
    snapshot.patternLive = report.patternLive;
    snapshot.patternFailures = report.patternFailures;
    patternChanges_ += report.patternChanges;

    if (const int added = usage_->addedSurgeNotes(); added > countedSurgeAdds_) {
        surgeTotal_ += added - countedSurgeAdds_;
        countedSurgeAdds_ = added;
    }
    snapshot.surgeTotal = surgeTotal_;
}

} // namespace aerlo
