#pragma once

// The correction cycle's decisions, apart from the app that drives it: once per refresh pass it decides whether
// to plan, builds the planner's input from the recent traces and the helper's telemetry, grants the plan an
// authority from the evidence ledger, runs the ledger's field checks and randomised periods, and says which
// `CoolingCorrection` record to send and what to log. It owns the cycle's state and takes everything else as
// arguments (the date included), so the app model and a simulation on a virtual clock drive the same code.
//
// A pass is three calls, with the waits of the driver in between:
//   begin(situation, evidence)   → ends the pass, or asks for the newest `traceCount` traces and the telemetry
//   prepare(traces, telemetry, evidence) → ends the pass, or gives the planner input to run (off the UI thread)
//   finish(plan, evidence)       → what to send, log and save
// `runPass` does the three in a row for drivers that wait for nothing.

#include "AdaptiveCooling/PlusEvidence.h"
#include "AdaptiveCooling/PlusPlanner.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "Sensing/ThermalSample.h"
#include "Helper/CoolingCorrection.h"
#include "Helper/HelperProtocol.h"
#include "Platform/Clock.h"
#include "Sensing/OverallEstimate.h"
#include "Workloads/WorkloadForecast.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// How far the corrections are along for the held source, as the status pages tell it.
enum class PlusReadiness {
    collecting = 0,  // not enough traces yet
    checking = 1,    // three hours of traces, waiting for the first evaluation of a plant
    observing = 2,   // predicting only
    correcting = 3,  // corrections allowed up to the evidence level's authority
    off = 4,         // neither learning switch is on
    unsupported = 5, // no fans, or the Overall source without power telemetry
    notBetter = 6,   // the plant did not beat standard cooling, or the evidence blocked corrections at level 0
};

class PlusCycle {
public:
    static constexpr double planInterval = 45;     // s between plans without a new surge checkpoint
    static constexpr double periodLength = 1800;   // s of one randomised period
    static constexpr double checkDelay = 300;      // s until a field check falls due
    static constexpr double evidenceInterval = 300; // s between the cycle's own evidence refreshes
    static constexpr double lifetime = 90;         // s a planned record lives in the helper
    static constexpr double slowestP95 = 20;       // ms of planning time (95th percentile) that still has authority
    static constexpr int traceCount = 60;          // newest traces a plan looks at (ten minutes)
    static constexpr int fewestTemperatures = 6;
    static constexpr int forecastSteps = 6;
    static constexpr int checkedTraces = 1080;     // three hours, before a plant can be checked

    // What readiness is told from; the learning switches as stored, not as a benchmark puts them in force.
    struct ReadinessInputs {
        bool usesLearnedCooling = false;
        bool anticipatesWorkloads = false;
        bool hasPowerTelemetry = false;
        TemperatureSource source = TemperatureSource::cpu;
        bool hasFans = false;
        std::optional<ThermalManifest::State> channel; // the manifest's channel for the source; none without
        int traceCount = 0;
    };
    static PlusReadiness readiness(const ReadinessInputs& inputs, const PlusEvidence& evidence);

    // The power futures the planner weighs.
    struct ForecastInputs {
        bool anticipates = false; // anticipation in force
        bool benchmarkRuns = false;
        std::optional<SurgeForecast> surge;
        bool surging = false;
        std::optional<PatternModel::Forecast> pattern;
        bool patternActive = false; // the pattern lifecycle is active
    };
    // Surge scenarios, else pattern scenarios, else 15 minutes flat at `power`.
    static std::vector<PlusPlanner::Scenario> scenarios(const ForecastInputs& forecasts, double power);

    struct Plant {
        ThermalPlant plant;
        bool active = false; // the active champion of its manifest channel
    };
    struct Benchmark {
        std::optional<std::string> setup; // "11" lets the cycle plan; none or any other stops it
        bool comprehensive = false;
    };

    // What the app knows at the start of a pass.
    struct Situation {
        Date now;
        PlusReadiness readiness = PlusReadiness::off;
        std::optional<Benchmark> benchmark; // none while no benchmark runs
        bool holding = false;               // the helper holds a target
        std::optional<double> temperature;  // the held source's reading, °C
        bool anticipates = false;           // anticipation in force
        std::optional<Plant> plant;
        TemperatureSource source = TemperatureSource::cpu;
        double target = 0;
        Responsiveness responsiveness = Responsiveness::automatic; // in force (the Focus rule's while it acts)
        std::optional<CoolingModel::Summary> cooling;              // the source's first learned cooling model
        double speedLimit = 1;
        double restingFan = 0; // mean fan level 0…1 over the fans' ranges
        PlusPreference preference = PlusPreference::balanced;
        std::optional<OverallEstimate> estimate;
        std::optional<WorkloadForecast> sentForecast; // the power forecast last sent to the helper
        ForecastInputs forecasts;
    };

    // What the driver does after a call. At most one record and one log line come out of a pass.
    struct Step {
        bool gather = false;                         // fetch the newest traces and the telemetry for `prepare`
        std::optional<PlusPlanner::Input> plan;      // run the planner on it and hand the result to `finish`
        std::optional<CoolingCorrection> send;       // to the helper; its answer is ignored
        std::optional<std::string> log;              // a control-log line (trigger plus)
        std::optional<bool> patternAllowed;          // tell the reader whether the pattern model may act
        bool saveEvidence = false;                   // store the evidence ledger now
    };

    struct PendingCheck {
        Date due;
        double predicted = 0;   // °C the plant predicted for `due`
        double persistence = 0; // °C when predicted
        bool valid = true;      // a correction in between spoils the check
        bool operator==(const PendingCheck&) const = default;
    };
    // One randomised period.
    struct Block {
        Date start;
        bool assisted = false; // corrections may have authority during it
        bool operator==(const Block&) const = default;
    };

    // `coin` gives the randomised periods' assisted flag; true and false equally likely when none.
    explicit PlusCycle(std::function<bool()> coin = {});

    Step begin(const Situation& situation, PlusEvidence& evidence);
    Step prepare(const std::vector<ThermalSample>& traces, const std::optional<ControlTelemetry>& telemetry,
                 PlusEvidence& evidence);
    Step finish(const std::optional<PlusPlanner::Plan>& plan, PlusEvidence& evidence);
    // The three in a row, planning on this thread; the steps' outputs merged.
    Step runPass(const Situation& situation, PlusEvidence& evidence,
                 const std::function<std::vector<ThermalSample>(int count)>& traces,
                 const std::function<std::optional<ControlTelemetry>()>& telemetry);

    // The next pass plans at once (a new preference, benchmark setup or thermal evaluation).
    void planNow() { lastPlanAt = distantPast; }

    // "Reduvovuviv Uzez+ correction +10% (authority 20%, benefit 12%)".
    static std::string correctionLine(double delta, double authority, const PlusPlanner::Plan& plan);
    // The record that clears the helper's correction at once.
    static CoolingCorrection stopRecord();

    // The cycle's state; the hold tallies read `block`, `sentCorrection` and `lastAppliedDelta`.
    Date lastPlanAt = distantPast;
    std::optional<double> lastSurgeCheckpoint;
    std::optional<PendingCheck> pendingCheck;
    std::optional<Block> block;
    double lastAppliedDelta = 0;
    std::optional<PlusPlanner::Plan> lastPlan;
    std::optional<CoolingCorrection> sentCorrection;
    Date lastEvidenceSave = distantPast;

private:
    Step stop();
    bool patternAllowed() const;
    void grantAuthority(const PlusEvidence& evidence);

    std::function<bool()> coin_;
    // The pass under way, between `begin` and `finish`.
    Situation pass_;
    double temperature_ = 0;
    std::string context_;
    double authority_ = 0;
    bool allowsReduction_ = false;
};

} // namespace aerlo
