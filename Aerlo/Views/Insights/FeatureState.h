#pragma once

#include "AdaptiveCooling/PlusCycle.h"
#include "Workloads/PatternState.h"
#include "Workloads/SurgeModel.h"
#include "Workloads/WorkloadPredictor.h"

#include <QString>
#include <optional>
#include <vector>

namespace aerlo {

class FanModel;

// How far a learning capability has come, as the learning pages word it.
enum class FeatureStatus { learning, training, validating, observing, active, refining, paused, off, unavailable };

// "Learning", "Training", …
QString title(FeatureStatus status);
// The word's look: its colour as a `Theme` name ("blue", "orange", "green", "secondaryLabel") and whether it
// stands out in medium weight.
struct StatusLook {
    const char* colour;
    bool medium;
};
StatusLook look(FeatureStatus status);

// A capability's status word and one sentence. Derived afresh from the model whenever a page is drawn; the
// model overloads gather what the plain ones decide on.
struct FeatureState {
    FeatureStatus status = FeatureStatus::learning;
    QString detail;
    bool operator==(const FeatureState&) const = default;

    struct AdaptiveCoolingInputs {
        bool on = false;
        bool channelDemoted = false;  // the source's channel set the standard model aside
        bool channelRollback = false; // the channel holds an earlier model that predicted better
        bool usable = false;
        bool implausible = false;
        bool evaluating = false;
    };
    struct SustainedWorkloadsInputs {
        std::optional<SurgeModel::Report> report;
        int notes = 0;
        int days = 0;
        bool on = false;
    };
    struct UsagePatternsInputs {
        PatternLifecycle lifecycle = PatternLifecycle::collecting;
        bool on = false;
    };
    struct AnticipateWorkloadsInputs {
        bool on = false;
        FeatureStatus sustainedWorkloads = FeatureStatus::learning;
        FeatureStatus usagePatterns = FeatureStatus::learning;
        std::vector<WorkloadPredictor::Entry> workloads;
    };
    struct AdvancedOptimisationInputs {
        bool benchmarkRuns = false;
        PlusReadiness readiness = PlusReadiness::off;
        int traceCount = 0;
        bool anticipatesWorkloads = false;
        int level = 0;
    };

    static FeatureState adaptiveCooling(const AdaptiveCoolingInputs& in);
    static FeatureState sustainedWorkloads(const SustainedWorkloadsInputs& in);
    static FeatureState usagePatterns(const UsagePatternsInputs& in);
    static FeatureState anticipateWorkloads(const AnticipateWorkloadsInputs& in);
    static FeatureState advancedOptimisation(const AdvancedOptimisationInputs& in);

    // The same over the model's observed fields (the switches as stored, not as a benchmark sets them).
    static FeatureState adaptiveCooling(const FanModel& model);
    static FeatureState sustainedWorkloads(const FanModel& model);
    static FeatureState usagePatterns(const FanModel& model);
    static FeatureState anticipateWorkloads(const FanModel& model);
    static FeatureState advancedOptimisation(const FanModel& model);

    // Whether a surge report beats 0.9 × its best reference (an absent usual error never decides).
    static bool qualifies(const SurgeModel::Report& report);
};

} // namespace aerlo
