#pragma once

#include "Platform/Clock.h"
#include "Platform/JsonCoding.h"
#include "Workloads/SurgeNote.h"
#include "Workloads/WorkloadRecorder.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace aerlo {

// One moment of use, labelled by whether a sustained jump of power started within the next 300 s.
struct PatternExample {
    Date date;                        // the workload sample's date − 60 s
    int session = 0;                  // consecutive moments of one activity at most 900 s apart share one
    std::string activity;
    std::vector<double> features;     // PatternModel::featureVector
    bool onset = false;
    std::optional<double> lead;       // s to the jump, with an onset
    std::optional<double> power;      // W about 20 s into the jump, with an onset
    std::optional<Date> onsetDate;

    bool operator==(const PatternExample&) const = default;
};

// Whether a sustained workload starts within 300 s: a ridge logistic regression over the thirteen features of
// the moment, an indicator per common activity and the activity's learned onset rate; judged on the newest
// sessions against five simple baselines. A value: once trained it never changes.
struct PatternModel {
    struct Report {
        Date trained = distantPast;
        int examples = 0;
        int onsets = 0;
        double brier = 0;
        double baselineBrier = 0;
        std::string baseline;
        std::map<std::string, double> baselines;
        double skill = 0;
        double skillLow = 0;
        double calibrationError = 1;
        double threshold = 1;
        double precision = 0;
        double recall = 0;
        double falsePositiveRate = 1;
        std::optional<double> lead;
        std::optional<double> worstContextSkill;
        int contexts = 0;
        std::optional<double> thermalBenefit;
        int thermalOrigins = 0;
        std::optional<double> incumbentBrier;
        std::optional<int> distinctOnsets;

        // The gate a model passes before its predictions may be used.
        bool qualifies() const;

        bool operator==(const Report&) const = default;
        template <class C> friend void describe(C& c, Report& v) {
            c("trained", v.trained);
            c("examples", v.examples);
            c("onsets", v.onsets);
            c("brier", v.brier);
            c("baselineBrier", v.baselineBrier);
            c("baseline", v.baseline);
            c("baselines", v.baselines);
            c("skill", v.skill);
            c("skillLow", v.skillLow);
            c("calibrationError", v.calibrationError);
            c("threshold", v.threshold);
            c("precision", v.precision);
            c("recall", v.recall);
            c("falsePositiveRate", v.falsePositiveRate);
            c("lead", v.lead);
            c("worstContextSkill", v.worstContextSkill);
            c("contexts", v.contexts);
            c("thermalBenefit", v.thermalBenefit);
            c("thermalOrigins", v.thermalOrigins);
            c("incumbentBrier", v.incumbentBrier);
            c("distinctOnsets", v.distinctOnsets);
        }
    };

    struct Forecast {
        double probability = 0;
        double lead = 0;  // s
        double power = 0; // W
        int support = 0;
        std::string activity;
        bool alert = false;
        bool operator==(const Forecast&) const = default;
    };

    struct NotEnough : std::runtime_error {
        NotEnough() : std::runtime_error("not enough examples for a pattern model") {}
    };

    // What a replay of the planner says the model's forecasts would have saved: a relative benefit and the
    // number of moments replayed.
    using ThermalCheck = std::function<std::pair<double, int>(const PatternModel&, const std::vector<PatternExample>&)>;
    using BaselineTable = std::pair<std::map<std::string, double>, double>; // table, default

    static constexpr int featureCount = 13;
    static constexpr double horizon = 300;        // s an onset may follow a moment
    static constexpr double sustained = 90;       // s a jump must last to be an onset
    static constexpr double sessionGap = 900;     // s
    static constexpr const char* baselineKinds[] = {"none", "frequency", "app", "time", "recent"};

    Report report;
    std::vector<double> mean;
    std::vector<double> scale;
    std::vector<double> weights;
    std::vector<std::string> activities;
    std::map<std::string, double> activityRate;
    double globalRate = 0.001;
    double typicalLead = 150;
    std::map<std::string, double> typicalPower;
    double globalPower = 0;
    std::string baselineKind = "frequency";
    std::map<std::string, double> baselineTable;
    double baselineDefault = 0;

    // Examples and features.
    static std::vector<PatternExample> makeExamples(std::vector<WorkloadSample> samples,
                                                    const std::vector<SurgeNote>& notes, Date now);
    static std::vector<double> featureVector(const WorkloadFeatures& features, Date moment,
                                             const std::vector<Date>& jumps);
    static std::string contextKey(const std::string& kind, const std::string& activity,
                                  const std::vector<double>& features);
    // Episodes: a new activity, a new three-hour block or more than 900 s since the sample before.
    static int countMeaningful(std::vector<WorkloadSample> samples);
    static std::map<std::string, double> activityMix(const std::vector<WorkloadSample>& samples);
    static std::map<std::string, int> activityCounts(const std::vector<WorkloadSample>& samples);

    // Fitting and evaluation.
    static std::optional<PatternModel> fit(const std::vector<PatternExample>& examples, double lambda);
    // Throws NotEnough when the examples cannot support a model.
    static PatternModel train(const std::vector<PatternExample>& examples, const std::optional<PatternModel>& incumbent,
                              const ThermalCheck& thermal, Date now);
    static BaselineTable baselineTableFor(const std::string& kind, const std::vector<PatternExample>& examples);
    static double baselineProbability(const PatternExample& example, const std::string& kind,
                                      const BaselineTable& table);
    static double calibrationError(const std::vector<PatternExample>& examples, const PatternModel& model);
    // Oldest 60 % of the sessions for fitting, the next 20 % for choosing, the newest 20 % for scoring.
    static std::array<std::vector<PatternExample>, 3> splitBySession(const std::vector<PatternExample>& examples);
    static double logistic(double z);

    std::vector<double> designRow(const std::vector<double>& features, const std::string& activity) const;
    double probability(const std::vector<double>& features, const std::string& activity) const;
    Forecast forecast(const std::vector<double>& features, const std::string& activity, int support) const;
    // The probability the model's own baseline gives a live moment.
    double baseline(const std::vector<double>& features, const std::string& activity) const;
    double brier(const std::vector<PatternExample>& examples) const;
    // A stored model fit to predict with: every array of the right length, every number finite and in range.
    bool isWellFormed() const;

    bool operator==(const PatternModel&) const = default;
    template <class C> friend void describe(C& c, PatternModel& v) {
        c("report", v.report);
        c("mean", v.mean);
        c("scale", v.scale);
        c("weights", v.weights);
        c("activities", v.activities);
        c("activityRate", v.activityRate);
        c("globalRate", v.globalRate);
        c("typicalLead", v.typicalLead);
        c("typicalPower", v.typicalPower);
        c("globalPower", v.globalPower);
        c("baselineKind", v.baselineKind);
        c("baselineTable", v.baselineTable);
        c("baselineDefault", v.baselineDefault);
    }
};

} // namespace aerlo
