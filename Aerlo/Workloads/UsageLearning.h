#pragma once

// What the sensor reader asks of the learners of workload anticipation. The reader sits a floor above and calls
// through this interface; the learners implement it. The base class learns nothing, stores nothing and reports
// empty counts.

#include "Platform/Clock.h"
#include "Workloads/PatternState.h"
#include "Workloads/SurgeForecast.h"
#include "Workloads/SurgeNote.h"
#include "Workloads/UsageFacts.h"
#include "Workloads/WorkloadForecast.h"
#include "Workloads/WorkloadModel.h"
#include "Workloads/WorkloadPredictor.h"
#include "Workloads/WorkloadRecorder.h"
#include "Workloads/WorkloadSetting.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

struct SurgeModel;

// The readings of one sampling pass, as the usage learners take them.
struct UsageReadings {
    std::map<int, double> temperatures; // by the temperature source's stored index; with Overall when estimated
    std::optional<double> power;        // system power, W
    std::optional<double> meanFanLevel; // 0…1
    bool fansSetByAerlo = false;
    Date now;
    double uptime = 0;
};

// The learners of workload anticipation: activities and their power, workload samples, sustained-workload
// jumps (surges) and the usage-pattern model.
class UsageLearning {
public:
    struct Pass {
        UsageReadings readings;
        std::optional<std::string> frontmost; // the frontmost app other than this one
        WorkloadSetting setting;
        bool patternAllowed = false;
    };
    // What one pass shows of the learners.
    struct Report {
        std::optional<WorkloadForecast> forecast; // the power forecast in force
        bool forecastByModel = false;             // a trained model's (surge or pattern), not the averages'
        std::optional<std::string> activity;      // the activity the load is put down to
        bool activityChanged = false;             // this pass's process sample named a new one
        std::vector<WorkloadPredictor::Entry> workloads; // most recently seen first
        int workloadSamples = 0;
        int workloadDays = 0;
        std::optional<WorkloadModel::Report> workloadModel; // the trained workload model's report
        int surgeNotes = 0;
        int surgeDays = 0;
        bool surging = false;    // a sustained-workload jump is being followed
        std::optional<SurgeForecast> surge; // the surge forecast in force
        int patternChanges = 0;  // weight of the changes this pass made to the pattern state
        std::optional<PatternModel::Forecast> pattern; // the usage-pattern prediction on display
        PatternLifecycle patternLifecycle = PatternLifecycle::collecting;
        std::optional<PatternModel::Report> patternReport;
        std::optional<PatternState::Scores> patternLive; // over the newest 200 resolved predictions
        int patternFailures = 0;
    };
    // What a training of the usage-pattern model starts from.
    struct PatternTraining {
        std::vector<WorkloadSample> samples;
        std::vector<SurgeNote> notes;
        std::optional<std::string> reason; // why it is due; none when it is not
        std::optional<PatternModel> model; // the model in use
        bool operator==(const PatternTraining&) const = default;
    };

    virtual ~UsageLearning() = default;

    // The workload part of one pass. Not called while a Thermal Benchmark runs.
    virtual Report observe(const Pass& /*pass*/) { return {}; }

    // Restores the learners from the stored activities and the learning files; returns the number of
    // restored surge notes.
    virtual int load(const std::vector<WorkloadPredictor::Entry>& /*entries*/) { return 0; }
    // Forgets everything learned about usage and removes the Workloads folder.
    virtual void reset() {}

    // Workload samples and surge notes added since the last load, and their writers; a writer answers false
    // when the write failed.
    virtual int addedSamples() const { return 0; }
    virtual bool saveSamples() { return true; }
    virtual int addedSurgeNotes() const { return 0; }
    virtual bool saveSurgeNotes() { return true; }
    virtual bool savePattern() { return true; }

    // The surge notes held, oldest first, and the surge model to forecast with from now on.
    virtual std::vector<SurgeNote> surgeNotes() const { return {}; }
    virtual void setSurgeModel(std::shared_ptr<const SurgeModel> /*model*/) {}
    // Writes a newly trained surge model's files beside the notes; false when they could not be written.
    virtual bool storeSurgeModel(const SurgeModel& /*model*/) { return true; }

    // The usage-pattern model's training material, and a training's result (none when it gave no model).
    virtual PatternTraining patternTraining() const { return {}; }
    virtual void installPatternModel(std::optional<PatternModel> /*model*/,
                                     const std::vector<WorkloadSample>& /*samples*/) {}

    // What the learners hold, for the diagnostic report.
    virtual UsageFacts facts() const { return {}; }
};

} // namespace aerlo
