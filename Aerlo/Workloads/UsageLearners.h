#pragma once

#include "Platform/ProcessList.h"
#include "Workloads/PatternState.h"
#include "Workloads/ProcessSampler.h"
#include "Workloads/SurgeModel.h"
#include "Workloads/SurgeRecorder.h"
#include "Workloads/UsageLearning.h"
#include "Workloads/WorkloadModel.h"
#include "Workloads/WorkloadPredictor.h"
#include "Workloads/WorkloadRecorder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// The learners of workload anticipation as the sensor reader runs them in each pass, on its queue: the
// process sample every 3 s, the activity it names, the activity table, the workload samples and the surge
// notes.
class UsageLearners final : public UsageLearning {
public:
    struct Services {
        const ProcessList* processes = nullptr; // the host's when none
        std::filesystem::path folder;           // WorkloadModel::directory() when empty
        std::function<Date()> now;              // the wall clock when none
    };

    static constexpr double processSampleInterval = 3; // s of uptime

    UsageLearners() : UsageLearners(Services{}) {}
    explicit UsageLearners(Services services);

    Report observe(const Pass& pass) override;
    int load(const std::vector<WorkloadPredictor::Entry>& entries) override;
    void reset() override;
    int addedSamples() const override { return recorder_.added; }
    UsageFacts facts() const override;
    bool saveSamples() override;
    int addedSurgeNotes() const override { return surges_.added; }
    bool saveSurgeNotes() override;
    bool savePattern() override;
    PatternTraining patternTraining() const override;
    void installPatternModel(std::optional<PatternModel> model, const std::vector<WorkloadSample>& samples) override;
    std::vector<SurgeNote> surgeNotes() const override { return surges_.notes; }
    void setSurgeModel(std::shared_ptr<const SurgeModel> model) override;
    bool storeSurgeModel(const SurgeModel& model) override;

    const WorkloadPredictor& predictor() const { return predictor_; }
    const WorkloadRecorder& recorder() const { return recorder_; }
    const SurgeRecorder& surges() const { return surges_; }
    const std::optional<std::string>& activity() const { return activity_; }
    const std::vector<ProcessSampler::Group>& busiest() const { return busiest_; }
    const std::optional<WorkloadModel>& workloadModel() const { return workloadModel_; }
    const PatternState& pattern() const { return pattern_; }

    // The app part of an activity key: its last ":"-separated piece.
    static std::string appOf(const std::string& activity);
    const std::shared_ptr<const SurgeModel>& surgeModel() const { return surgeModel_; }

private:
    // The surge forecast in force and the uptime until which it stands.
    struct SurgeInForce {
        WorkloadForecast forecast;
        SurgeForecast detail;
        double until = 0;
    };

    WorkloadFeatures features(const Pass& pass) const;
    // The usage-pattern step of a pass that started a workload sample; the weight of the changes it made.
    int stepPattern(const WorkloadFeatures& features, Date now, bool allowed);
    std::optional<WorkloadForecast> patternOnDisplay(Date now, bool allowed, Report& report);
    void reportPattern(Report& report) const;
    void forecastSurge(const SurgeNote& clue, double uptime);

    std::filesystem::path folder_;
    std::function<Date()> now_;
    ProcessSampler processes_;
    std::optional<double> lastProcessSample_;
    std::optional<std::string> activity_;
    std::vector<ProcessSampler::Group> busiest_;
    WorkloadPredictor predictor_;
    WorkloadRecorder recorder_;
    SurgeRecorder surges_;
    std::optional<WorkloadModel> workloadModel_;
    PatternState pattern_;
    std::optional<std::pair<PatternModel::Forecast, Date>> latestPattern_; // the last prediction and its date
    std::shared_ptr<const SurgeModel> surgeModel_;
    std::optional<SurgeInForce> surge_;
};

} // namespace aerlo
