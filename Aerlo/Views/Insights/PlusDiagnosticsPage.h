#pragma once

#include "AdaptiveCooling/PlusEvidence.h"
#include "AdaptiveCooling/PlusPlanner.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "Model/FanModel.h"
#include "Views/Insights/FeatureState.h"
#include "Workloads/PatternModel.h"
#include "Workloads/SurgeModel.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace aerlo {

// The rules and words of the Advanced Diagnostics page: what is still needed before corrections may be used,
// how each source's thermal model scores, and the technical details. Plain functions of the model's records.
struct PlusDiagnosticsPage {
    struct Requirement {
        QString title;
        QString value;
        bool done = false;
        std::optional<double> progress; // 0…1; none: no bar
        bool optional = false;
        bool operator==(const Requirement&) const = default;
    };
    // A text and its colour as a `Theme` name ("secondaryLabel", "green", "orange", "red").
    struct Look {
        QString text;
        QString tint;
        bool operator==(const Look&) const = default;
    };
    struct Line {
        QString label;
        QString value;
        bool secondary = false; // the value in the secondary style
        bool operator==(const Line&) const = default;
    };
    using Row = std::pair<QString, QString>;

    struct Inputs {
        TemperatureSource source = TemperatureSource::cpu;
        std::optional<ThermalManifest::Channel> channel; // the current source's
        int traceCount = 0;
        bool anticipatesWorkloads = true;
        PlusEvidence evidence;
        bool benchmarkRuns = false;
    };
    static Inputs inputs(const FanModel& model);

    // The look-ahead horizons of a source index; the overall set for an index that names no source.
    static const std::vector<double>& horizons(int source);
    // The source's display name, or the index itself.
    static QString sourceName(int source);

    static std::vector<Requirement> requirements(const Inputs& in);
    static Requirement benchmarkCheck(const PlusEvidence& evidence, bool benchmarkRuns);
    // Under "What's Needed"; none once every look-ahead has seen enough temperature changes.
    static std::optional<QString> requirementsFooter(const Inputs& in);
    // "Check Now" has something to learn from.
    static bool canCheckNow(int workloadSamples, int surgeNotes, int surgeDays, int traceCount);
    // +12%, 0%, −5% (a minus sign, not a hyphen).
    static QString skillText(double skill);

    static Look channelState(const ThermalManifest::Channel& channel);
    static Look weakestPrediction(const ThermalManifest::Channel& channel);
    static Line horizonLine(const ThermalManifest::Channel& channel, double horizon);
    static QString channelSummary(const ThermalManifest::Channel& channel);
    static QString kindTitle(ThermalPlant::Kind kind);

    struct ControlInputs {
        FeatureStatus advancedOptimisation = FeatureStatus::off;
        PlusEvidence evidence;
        std::optional<PlusPlanner::Plan> lastPlan;
    };
    static std::vector<Row> controlRows(const ControlInputs& in);
    static std::vector<Row> surgeRows(const SurgeModel::Report& report, const std::optional<FanModel::SurgeLive>& live);
    static std::vector<Row> patternRows(FeatureStatus status, const std::optional<PatternModel::Report>& report,
                                        const std::optional<FanModel::PatternLive>& live, int failures);
    static QString replayText(const PatternModel::Report& report);
};

} // namespace aerlo
