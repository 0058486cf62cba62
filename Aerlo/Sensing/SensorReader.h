#pragma once

#include "Platform/Clock.h"
#include "Platform/SerialQueue.h"
#include "Sensing/CoolingLearner.h"
#include "Sensing/Fan.h"
#include "Sensing/ForecastLog.h"
#include "Sensing/HardwareInfo.h"
#include "Sensing/OverallEstimator.h"
#include "Sensing/ReaderLearning.h"
#include "Sensing/SensorProfile.h"
#include "Sensing/SensorReport.h"
#include "Sensing/TemperatureSensors.h"
#include "Sensing/ThermalProfile.h"
#include "Platform/SettingsKey.h"

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

class SMC;
class SmcTransport;
class UserDefaults;

// The app's single owner of what is read from the Mac and learned from it: its own read-only SMC connection,
// the discovered temperature keys, the Overall estimator, the cooling learner, the sensor profiler and the
// learners of workload anticipation and adaptive cooling. All of it lives on the serial queue
// "aerlo.sensors"; every entry point submits its work there, so entry points run in the order they are
// called and a flag set before a snapshot is seen by that pass.
class SensorReader {
public:
    // What one sampling pass knows about the Mac.
    struct Snapshot {
        std::vector<Fan> fans;                       // the readable fans, by index
        std::optional<double> cpuTemperature;        // the `cpu` entry of `temperatures`
        std::map<TemperatureSource, double> temperatures; // °C per source read; `overall` is the estimate
        std::shared_ptr<const TemperatureSensors> sensors; // once discovered
        std::optional<OverallEstimate> overall;
        bool hasPowerTelemetry = false;              // system power was read in this pass
        std::shared_ptr<const std::vector<CoolingModel>> cooling; // the cooling learner's models by source
        std::optional<WorkloadForecast> forecast;    // the power forecast in force
        std::vector<WorkloadPredictor::Entry> workloads; // most recently seen first
        int workloadSamples = 0;
        int workloadDays = 0;
        std::optional<WorkloadModel::Report> workloadModel; // the trained workload model's report
        int surgeNotes = 0;
        int surgeDays = 0;
        int surgeTotal = 0;                          // all surge notes ever recorded
        bool surging = false;
        std::optional<SurgeForecast> surge;          // the detailed surge forecast in force
        std::optional<PatternModel::Forecast> pattern; // the usage-pattern prediction on display
        PatternLifecycle patternLifecycle = PatternLifecycle::collecting; // `training` while a training runs
        std::optional<PatternModel::Report> patternReport;
        std::optional<PatternState::Scores> patternLive; // over the newest 200 resolved predictions
        int patternFailures = 0;
        int traceCount = 0;
        std::optional<SensorProfile> sensorProfile;  // only in a pass in which the profile changed
        std::optional<std::string> error;            // only when the SMC could not be opened
        bool smcUnreachable = false;                 // it could not be opened, or stopped answering

        bool operator==(const Snapshot&) const = default;
    };

    // What the reader works with; every member left empty means the system's own.
    struct Services {
        SmcTransport* transport = nullptr;
        UserDefaults* defaults = nullptr;
        std::function<ChipFamily()> chipFamily;     // of HardwareInfo::current()
        SensorProfiler::LoadTicks loadTicks;        // HostInfo::cpuLoadTicks
        std::function<double()> uptime;             // system uptime, s
        std::function<Date()> now;                  // the wall clock
        std::shared_ptr<UsageLearning> usage;       // learns nothing
        std::shared_ptr<TraceLearning> traces;      // learns nothing
    };

    // Opens and reads nothing: the first pass opens the SMC.
    SensorReader();
    explicit SensorReader(Services services);
    // Runs the work already submitted, then stops the queue.
    ~SensorReader();
    SensorReader(const SensorReader&) = delete;
    SensorReader& operator=(const SensorReader&) = delete;

    // One sampling pass. `frontmost` names the frontmost app other than this one; without a `setting` (or while
    // a Thermal Benchmark runs) the workload learners sit the pass out; `profileSensors` lets the sensor
    // profiler sample. Never fails: when the SMC cannot be opened the snapshot carries only `error`.
    std::future<Snapshot> snapshot(std::optional<std::string> frontmost, std::optional<WorkloadSetting> setting,
                                   bool profileSensors);
    // The same pass handing its snapshot to `done` on the reader's thread, so nobody has to wait for it.
    void snapshot(std::optional<std::string> frontmost, std::optional<WorkloadSetting> setting, bool profileSensors,
                  std::function<void(Snapshot)> done);

    // What the app tells the passes; the next pass to start takes the newest values, without a job on the
    // queue of its own (the app sets them on every pass).
    void setFansSetByAerlo(bool value);
    void setPatternAllowed(bool value);
    void setBenchmarkActive(bool value);
    // The Temperature-mode target in force, °C.
    void setHoldTarget(std::optional<double> celsius);
    // The estimator's profile, and the profile's cooling models for sources not learned here.
    void setThermalProfile(ThermalProfile profile);

    // Restores the usage learners from the stored activities and the learning files.
    void loadLearning(std::vector<WorkloadPredictor::Entry> entries);
    // Writes the learning files that changed enough since their last write, and "surgeNotesTotal". With
    // `sync`, whatever changed at all, and the caller waits until it is done (never call it from the queue).
    void saveLearning(bool sync);
    // The newest `count` thermal trace samples, none while the traces are not loaded; and all of them (the
    // trace file read afresh while they are not loaded).
    std::future<std::vector<ThermalSample>> recentTraces(int count);
    std::future<std::vector<ThermalSample>> traces();
    void resetUsage();
    void resetThermal();
    // The surge notes held, for training and the live check; and a newly trained surge model, which drops the
    // surge forecast in force.
    std::future<std::vector<SurgeNote>> surgeNotes();
    void setSurgeModel(std::shared_ptr<const SurgeModel> model);
    // A newly trained surge model: its files written into the Workloads folder, then put in use; false (and
    // the model in use kept) when the files could not be written. In order with the resets, so a reset asked
    // for later removes it again.
    std::future<bool> installSurgeModel(std::shared_ptr<const SurgeModel> model);
    // The diagnostic report as JSON, with the given control log and the forecasts logged; none before the SMC has been opened or when
    // the report holds a number JSON cannot carry.
    std::future<std::optional<std::string>> diagnosticReport(bool anticipates,
                                                             std::vector<SensorReport::LogEntry> controlLog);

    // The usage-pattern model's training: its material with the reason it is due; marking one under way (the
    // snapshots then say `training`); and its result, adopted by the pattern state and saved at once.
    std::future<UsageLearning::PatternTraining> patternTraining();
    void markPatternTraining();
    void installPatternModel(std::optional<PatternModel> model, std::vector<WorkloadSample> samples);

    static inline const SettingsKey surgeNotesTotalKey{"surgeNotesTotal"};

private:
    Snapshot pass(const std::optional<std::string>& frontmost, const std::optional<WorkloadSetting>& setting,
                  bool profileSensors);
    void discoverSensors();
    // True when the pass asked the usage learners.
    bool readSensors(Snapshot& snapshot, const std::optional<std::string>& frontmost,
                     const std::optional<WorkloadSetting>& setting, bool profileSensors);
    std::shared_ptr<const std::vector<CoolingModel>> coolingModels();
    void observeUsage(Snapshot& snapshot, const PassReadings& readings, const std::optional<std::string>& frontmost,
                      const WorkloadSetting& setting);
    void writeLearning(bool sync);

    SmcTransport& transport_;
    UserDefaults& defaults_;
    std::function<ChipFamily()> chipFamily_;
    SensorProfiler::LoadTicks loadTicks_;
    std::function<double()> uptime_;
    std::function<Date()> now_;
    std::shared_ptr<UsageLearning> usage_;
    std::shared_ptr<TraceLearning> traces_;

    std::unique_ptr<SMC> smc_;
    std::shared_ptr<const TemperatureSensors> sensors_;
    struct PassKeysMade {
        const TemperatureSensors* sensors = nullptr;
        int fans = -1;
        int settledModeKeys = 0;
        bool operator==(const PassKeysMade&) const = default;
    };
    std::vector<std::string> passKeys_; // what every pass reads first, as of `passKeysMade_`
    PassKeysMade passKeysMade_;
    int countedFans_ = 0; // by the last pass
    bool discoveringTemperatureKeys_ = false; // never cleared: discovery is queued once per reader
    OverallEstimator estimator_;
    RegionReadings regionReadings_; // the last pass's, updated in place
    CoolingLearner learner_;
    std::shared_ptr<const std::vector<CoolingModel>> cooling_; // as of `coolingRevision_`
    std::uint64_t coolingRevision_ = 0;
    ForecastLog forecastLog_;
    std::optional<SensorProfiler> profiler_;
    struct Steering {
        bool fansSetByAerlo = false;
        std::optional<double> holdTarget;
        bool patternAllowed = false;
        bool benchmarkActive = false;
    };
    std::mutex steeringMutex_;
    Steering steering_;     // as set, under the mutex
    Steering passSteering_; // as the running pass took it
    bool patternTraining_ = false;
    int patternChanges_ = 0;
    int savedTraceCount_ = 0;
    int savedSurgeCount_ = 0;
    int savedSampleCount_ = 0;
    int surgeTotal_ = 0;
    int countedSurgeAdds_ = 0;

    // Declared last, so it is destroyed first: work still queued runs while the state above exists.
    SerialQueue queue_{"aerlo.sensors"};
};

} // namespace aerlo
