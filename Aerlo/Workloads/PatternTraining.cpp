// Training the pattern model: fit on the oldest sessions, choose the alert threshold on the next, and judge
// the model on the newest against the baselines, with a session bootstrap for the low end of its skill.
#include "Workloads/PatternMinimum.h"
#include "Workloads/PatternModel.h"

#include "Workloads/SplitMix64.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace aerlo {
namespace {

constexpr int leastOnsets = 30;
constexpr int leastSessions = 20;
constexpr int bootstrapRounds = 200;
constexpr int contextExamples = 30;
constexpr double fitPenalty = 1.0;

// Several examples can point at the same jump, so distinct onset dates are counted beside onsets.
// Forty onset examples around 12 jumps give onsets 40 but onsetDates 12, which is not enough.
struct Support {
    int onsets = 0;
    int onsetDates = 0; // distinct
    int sessions = 0;

    bool enough() const { return onsets >= leastOnsets && onsetDates >= leastOnsets && sessions >= leastSessions; }
};

Support supportOf(const std::vector<PatternExample>& examples) {
    int onsets = 0;
    std::set<double> onsetDates;
    std::set<int> sessions;
    for (const PatternExample& e : examples) {
        sessions.insert(e.session);
        if (!e.onset) continue;
        ++onsets;
        // An onset without a date still counts as an onset but adds no distinct date, so
        // onsetDates never exceeds onsets.
        if (e.onsetDate) onsetDates.insert(e.onsetDate->secondsSinceReference);
    }
    return {onsets, int(onsetDates.size()), int(sessions.size())};
}

// Each rate is 0 when its denominator is 0, so a threshold that raises no alert has precision 0
// instead of dividing by zero.
struct Counts {
    int tp = 0, fp = 0, tn = 0, fn = 0;
    double precision() const { return tp + fp > 0 ? double(tp) / (tp + fp) : 0; }
    double recall() const { return tp + fn > 0 ? double(tp) / (tp + fn) : 0; }
    double falsePositiveRate() const { return fp + tn > 0 ? double(fp) / (fp + tn) : 0; }
};

// probabilities[i] must belong to examples[i]. A probability equal to the threshold alerts, and
// the lead times in train use the same test, so both look at the same alerts.
Counts countAlerts(const std::vector<PatternExample>& examples, const std::vector<double>& probabilities, double t) {
    Counts c;
    for (std::size_t i = 0; i < examples.size(); ++i) {
        const bool alerted = probabilities[i] >= t;
        if (examples[i].onset) ++(alerted ? c.tp : c.fn);
        else ++(alerted ? c.fp : c.tn);
    }
    return c;
}

std::vector<double> probabilities(const PatternModel& model, const std::vector<PatternExample>& examples) {
    std::vector<double> p;
    p.reserve(examples.size());
    for (const PatternExample& e : examples) p.push_back(model.probability(e.features, e.activity));
    return p;
}

// A probability of 0.7 costs 0.09 when the onset came and 0.49 when it did not. An empty set gives
// infinity, so it cannot pass for a perfect score of 0.
double brierOf(const std::vector<PatternExample>& examples, const std::vector<double>& predictions) {
    if (examples.empty()) return INFINITY;
    double sum = 0;
    for (std::size_t i = 0; i < examples.size(); ++i)
        sum += std::pow(predictions[i] - (examples[i].onset ? 1.0 : 0.0), 2);
    return sum / double(examples.size());
}

// An error of 0.15 against a baseline of 0.20 is a skill of 0.25; a model worse than the baseline
// gets a negative one.
double skillOf(double model, double baseline) { return baseline > 0 ? 1 - model / baseline : 0; }

// The candidate from 0.10 to 0.90 with the best F1, a precision of one half counting above any F1; ties keep the
// lower threshold.
double chooseThreshold(const std::vector<PatternExample>& validation, const std::vector<double>& p) {
    // The starting score lies below every possible one, so 0.10 is returned even when no candidate
    // catches an onset.
    double best = 0.10, bestScore = -1;
    for (int i = 0; i <= 16; ++i) {
        const double t = (10.0 + 5.0 * i) / 100;
        const Counts c = countAlerts(validation, p, t);
        const double precision = c.precision(), recall = c.recall();
        const double f1 = precision + recall > 0 ? 2 * precision * recall / (precision + recall) : 0;
        // Precision 0.5 with recall 0.2 has an F1 of 0.29 and scores 1.29, ahead of precision 0.45
        // with recall 1, which scores 0.62.
        const double score = precision >= 0.5 ? f1 + 1 : f1;
        if (score > bestScore) {
            best = t;
            bestScore = score;
        }
    }
    return best;
}

// The 21st smallest of 200 skills over resamples of whole test sessions.
double bootstrapSkillLow(const std::vector<PatternExample>& test, const std::vector<double>& model,
                         const std::vector<double>& baseline) {
    // Examples of one session are drawn together because they are related; drawing them singly
    // would treat them as independent and could make the low end look better than it is.
    std::map<int, std::vector<std::size_t>> bySession;
    for (std::size_t i = 0; i < test.size(); ++i) bySession[test[i].session].push_back(i);
    std::vector<const std::vector<std::size_t>*> groups;
    for (const auto& [session, members] : bySession) groups.push_back(&members);

    // The seed is the number of test examples and the map orders the sessions, so the same test
    // set gives the same result on every run.
    SplitMix64 random(test.size());
    std::vector<double> skills;
    for (int round = 0; round < bootstrapRounds; ++round) {
        double m = 0, b = 0;
        std::size_t count = 0;
        // Each round draws as many sessions as there are, with repeats. Sessions differ in length,
        // so the errors are divided by the examples actually drawn.
        for (std::size_t draw = 0; draw < groups.size(); ++draw) {
            for (const std::size_t i : *groups[random.next() % groups.size()]) {
                const double y = test[i].onset ? 1 : 0;
                m += std::pow(model[i] - y, 2);
                b += std::pow(baseline[i] - y, 2);
                ++count;
            }
        }
        skills.push_back(count > 0 ? skillOf(m / double(count), b / double(count)) : 0);
    }
    std::sort(skills.begin(), skills.end());
    // Twenty sorted skills lie before this one, so about nine in ten resamples did at least this
    // well.
    return skills[bootstrapRounds / 10];
}

} // namespace

bool enoughToTrainPatterns(const std::vector<PatternExample>& examples) { return supportOf(examples).enough(); }

PatternModel PatternModel::train(const std::vector<PatternExample>& examples,
                                 const std::optional<PatternModel>& incumbent, const ThermalCheck& thermal, Date now) {
    const Support support = supportOf(examples);
    if (!support.enough()) throw NotEnough();

    const auto [training, validation, test] = splitBySession(examples);
    auto fitted = fit(training, fitPenalty);
    // Enough examples overall can still leave a part empty after the split, or a fit that fails,
    // so this is checked again.
    if (!fitted || validation.empty() || test.empty()) throw NotEnough();
    PatternModel model = std::move(*fitted);

    Report r;
    // The threshold is chosen on the validation part alone, so the test part stays unseen until
    // the model is judged.
    r.threshold = chooseThreshold(validation, probabilities(model, validation));

    const std::vector<double> predicted = probabilities(model, test);
    std::map<std::string, BaselineTable> tables;
    std::map<std::string, std::vector<double>> baselinePredictions;
    std::string best;
    // Every baseline learns from the same training part as the model and is scored on the same
    // test part. The strongest one becomes the yardstick, and a tie keeps the earlier kind.
    for (const std::string kind : baselineKinds) {
        tables[kind] = baselineTableFor(kind, training);
        auto& p = baselinePredictions[kind];
        for (const PatternExample& e : test) p.push_back(baselineProbability(e, kind, tables[kind]));
        r.baselines[kind] = brierOf(test, p);
        if (best.empty() || r.baselines[kind] < r.baselines[best]) best = kind;
    }
    r.baseline = best;
    r.baselineBrier = r.baselines[best];
    r.brier = brierOf(test, predicted);
    r.skill = skillOf(r.brier, r.baselineBrier);
    r.skillLow = bootstrapSkillLow(test, predicted, baselinePredictions[best]);

    std::map<std::string, std::vector<std::size_t>> byActivity;
    for (std::size_t i = 0; i < test.size(); ++i) byActivity[test[i].activity].push_back(i);
    for (const auto& [activity, members] : byActivity) {
        // An activity with fewer than 30 test examples is left out, since a few chance results
        // could otherwise set worstContextSkill.
        if (int(members.size()) < contextExamples) continue;
        double m = 0, a = 0;
        for (const std::size_t i : members) {
            const double y = test[i].onset ? 1 : 0;
            m += std::pow(predicted[i] - y, 2);
            // This relies on "app" being one of baselineKinds; otherwise the lookup would create
            // an empty vector and the index would run past its end.
            a += std::pow(baselinePredictions["app"][i] - y, 2);
        }
        const double skill = skillOf(m, a); // the counts cancel
        r.worstContextSkill = std::min(r.worstContextSkill.value_or(skill), skill);
        ++r.contexts;
    }

    model.baselineKind = best;
    // The winning baseline's table travels with the model, so the baseline can be computed later
    // without the training examples.
    std::tie(model.baselineTable, model.baselineDefault) = tables[best];

    const Counts c = countAlerts(test, predicted, r.threshold);
    r.precision = c.precision();
    r.recall = c.recall();
    r.falsePositiveRate = c.falsePositiveRate();
    std::vector<double> leads;
    for (std::size_t i = 0; i < test.size(); ++i)
        if (test[i].onset && predicted[i] >= r.threshold && test[i].lead) leads.push_back(*test[i].lead);
    std::sort(leads.begin(), leads.end());
    // With an even count this is the upper of the two middle leads: of four, the third smallest.
    if (!leads.empty()) r.lead = leads[leads.size() / 2];

    r.trained = now;
    r.examples = int(examples.size());
    r.onsets = support.onsets;
    r.calibrationError = calibrationError(test, model);
    r.thermalOrigins = 0;
    if (incumbent) r.incumbentBrier = incumbent->brier(test);
    r.distinctOnsets = support.onsetDates;
    model.report = r;

    // The thermal check runs only for a model that already qualifies, and after the report is
    // stored, because it receives the model with its report. Otherwise thermalOrigins stays 0.
    if (model.report.qualifies() && thermal) {
        const auto [benefit, origins] = thermal(model, test);
        model.report.thermalBenefit = benefit;
        model.report.thermalOrigins = origins;
    }
    return model;
}

} // namespace aerlo
