// The pattern model's prediction, its Newton-fitted ridge logistic regression, the baselines and the gate.
#include "Workloads/PatternModel.h"

#include "Numerics/Ridge.h"

#include <Eigen/Core>

#include <algorithm>
#include <cmath>
#include <set>

namespace aerlo {
namespace {

// A feature that is constant over the examples has a deviation of 0; this floor keeps designRow's
// division by it finite.
constexpr double smallestScale = 1e-6;
constexpr double smallestRate = 0.001;
constexpr double rateSmoothing = 20;    // pseudo-examples at the overall rate
constexpr int indicatorExamples = 30;   // an activity needs this many to get an indicator
constexpr std::size_t mostIndicators = 8;
constexpr double noLead = 150;          // s
constexpr int newtonSteps = 12;
constexpr double newtonTolerance = 1e-6;
constexpr double solverRidge = 1e-6;
// Thirty halvings shrink a step to about a billionth of its length; what is left is then taken
// even if the loss still rises.
constexpr int largestHalvings = 30;
constexpr double saturation = 30;
constexpr double shortestLead = 60;     // s a qualifying model must warn ahead

// The clamp keeps the result between about -9.21 and 9.21, so a rate of 0 or 1 still gives a
// finite intercept or design column.
double logit(double rate) {
    const double c = std::clamp(rate, 0.0001, 0.9999);
    return std::log(c / (1 - c));
}

double outcome(const PatternExample& example) { return example.onset ? 1 : 0; }

bool finite(double x) { return std::isfinite(x); }

bool allFinite(const std::vector<double>& values) { return std::all_of(values.begin(), values.end(), finite); }

// A value that is not a number fails both comparisons, so it is rejected along with those out of
// range.
bool isProbability(double x) { return x >= 0 && x <= 1; }

// The negative log-likelihood of the outcomes with the ridge penalty on every weight but the intercept.
double penalisedLoss(const Eigen::MatrixXd& x, const Eigen::VectorXd& y, const Eigen::VectorXd& w, double lambda) {
    const Eigen::VectorXd z = x * w;
    double loss = 0;
    for (Eigen::Index i = 0; i < z.size(); ++i) {
        // logistic stops short of 0 and 1, so neither logarithm becomes infinite however far a
        // trial step throws z.
        const double p = PatternModel::logistic(z(i));
        loss -= y(i) > 0 ? std::log(p) : std::log(1 - p);
    }
    // The factor of one half makes the derivative lambda * w, which is what fit adds to its
    // gradient. The two must change together, or the halving test would judge a different
    // objective from the one being solved.
    return loss + lambda / 2 * w.tail(w.size() - 1).squaredNorm();
}

} // namespace

// Beyond 30 in either direction the result is held at a constant just inside 0 or 1.
double PatternModel::logistic(double z) {
    if (z > saturation) return 0.9999999999999065;
    if (z <= -saturation) return 9.357622968839299e-14;
    return 1 / (1 + std::exp(-z));
}

// The column order is a contract with weights: intercept, standardised features, activity
// indicators, logit of the onset rate. fit builds its matrix from these rows and probability
// multiplies the same rows by the weights, so reordering them invalidates stored models. With 13
// features and 3 indicators a row has 1 + 13 + 3 + 1 = 18 entries.
std::vector<double> PatternModel::designRow(const std::vector<double>& features, const std::string& activity) const {
    std::vector<double> row{1.0};
    const std::size_t n = std::min({features.size(), mean.size(), scale.size()});
    for (std::size_t i = 0; i < n; ++i) row.push_back((features[i] - mean[i]) / scale[i]);
    // An activity without an indicator gets zeros here and is told apart through its rate column
    // alone.
    for (const std::string& indicator : activities) row.push_back(indicator == activity ? 1.0 : 0.0);
    const auto rate = activityRate.find(activity);
    // An activity that fitting did not see takes the overall rate.
    row.push_back(logit(rate != activityRate.end() ? rate->second : globalRate));
    return row;
}

double PatternModel::probability(const std::vector<double>& features, const std::string& activity) const {
    const auto row = designRow(features, activity);
    double z = 0;
    // A model without weights sums to 0 and so answers 0.5.
    for (std::size_t i = 0; i < std::min(row.size(), weights.size()); ++i) z += weights[i] * row[i];
    return logistic(z);
}

PatternModel::Forecast PatternModel::forecast(const std::vector<double>& features, const std::string& activity,
                                              int support) const {
    Forecast f;
    f.probability = probability(features, activity);
    f.lead = typicalLead;
    const auto power = typicalPower.find(activity);
    f.power = power != typicalPower.end() ? power->second : globalPower;
    f.support = support;
    f.activity = activity;
    // The default threshold of 1 lies above what logistic can return, so a model whose threshold
    // was not set raises no alert.
    f.alert = f.probability >= report.threshold;
    return f;
}

double PatternModel::baseline(const std::vector<double>& features, const std::string& activity) const {
    if (baselineKind == "none") return 0;
    // The key has to be made with the kind the table was built for, or lookups miss and fall
    // through to baselineDefault.
    const auto entry = baselineTable.find(contextKey(baselineKind, activity, features));
    return entry != baselineTable.end() ? entry->second : baselineDefault;
}

double PatternModel::brier(const std::vector<PatternExample>& examples) const {
    // With nothing to score, infinity ranks behind any finite score.
    if (examples.empty()) return INFINITY;
    double sum = 0;
    // A probability of 0.8 before an onset adds 0.04 and one of 0.3 without an onset adds 0.09, a
    // mean of 0.065 for the two.
    for (const PatternExample& e : examples) sum += std::pow(probability(e.features, e.activity) - outcome(e), 2);
    return sum / double(examples.size());
}

// Gathers the means, scales, rates and typical values first, because designRow reads them, then
// fits the weights by Newton steps on the rows it returns. The result is empty for fewer than 50
// examples, for no onsets or when the linear solve fails. The report and the baseline fields keep
// their defaults, so the model does not qualify until they are filled in.
std::optional<PatternModel> PatternModel::fit(const std::vector<PatternExample>& examples, double lambda) {
    const std::size_t n = examples.size();
    const auto onsetCount = std::count_if(examples.begin(), examples.end(), [](const auto& e) { return e.onset; });
    if (n < 50 || onsetCount == 0) return std::nullopt;

    PatternModel model;
    model.mean.assign(featureCount, 0);
    model.scale.assign(featureCount, 0);
    // The checked access throws on an example with fewer than 13 features, which makes the
    // unchecked access in the next pass valid.
    for (const PatternExample& e : examples)
        for (int j = 0; j < featureCount; ++j) model.mean[j] += e.features.at(j) / double(n);
    for (int j = 0; j < featureCount; ++j) {
        double squares = 0;
        for (const PatternExample& e : examples) squares += std::pow(e.features[j] - model.mean[j], 2);
        model.scale[j] = std::max(std::sqrt(squares / double(n)), smallestScale);
    }
    // One onset in 5000 examples would be a rate of 0.0002 and is raised to 0.001.
    const double g = std::max(double(onsetCount) / double(n), smallestRate);
    model.globalRate = g;

    std::map<std::string, std::pair<int, int>> byActivity; // examples, onsets
    std::vector<double> leads;
    double powerSum = 0;
    std::map<std::string, std::pair<double, int>> powerByActivity; // sum, onsets
    for (const PatternExample& e : examples) {
        auto& [count, onsets] = byActivity[e.activity];
        ++count;
        if (!e.onset) continue;
        ++onsets;
        if (e.lead) leads.push_back(*e.lead);
        auto& [sum, onsetsOfActivity] = powerByActivity[e.activity];
        ++onsetsOfActivity;
        if (e.power) {
            sum += *e.power;
            powerSum += *e.power;
        }
    }
    std::vector<std::pair<std::string, int>> common;
    for (const auto& [activity, counts] : byActivity) {
        // Smoothing pulls activities with few examples towards the overall rate. With g at 0.05, 1
        // onset in 5 examples gives (20 * 0.05 + 1) / (5 + 20) = 0.08 instead of 0.2.
        model.activityRate[activity] = (rateSmoothing * g + counts.second) / (counts.first + rateSmoothing);
        if (counts.first >= indicatorExamples) common.emplace_back(activity, counts.first);
    }
    // The map yields activities in name order and the stable sort keeps that order among equal
    // counts, so the indicators do not depend on the order of the examples.
    std::stable_sort(common.begin(), common.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (std::size_t i = 0; i < std::min(common.size(), mostIndicators); ++i) model.activities.push_back(common[i].first);
    std::sort(leads.begin(), leads.end());
    // The upper median: leads of 40, 90, 130 and 200 s give 130 s.
    model.typicalLead = leads.empty() ? noLead : leads[leads.size() / 2];
    for (const auto& [activity, power] : powerByActivity) model.typicalPower[activity] = power.first / power.second;
    model.globalPower = powerSum / double(std::max<long>(onsetCount, 1));

    // The row length depends on how many indicators were chosen, so this has to follow the filling
    // of activities.
    const Eigen::Index d = Eigen::Index(model.designRow(examples.front().features, examples.front().activity).size());
    const auto rows = Eigen::Index(n);
    Eigen::MatrixXd x(rows, d);
    Eigen::VectorXd y(rows);
    for (Eigen::Index i = 0; i < rows; ++i) {
        const auto row = model.designRow(examples[std::size_t(i)].features, examples[std::size_t(i)].activity);
        for (Eigen::Index j = 0; j < d; ++j) x(i, j) = j < Eigen::Index(row.size()) ? row[std::size_t(j)] : 0.0;
        y(i) = outcome(examples[std::size_t(i)]);
    }
    Eigen::VectorXd w = Eigen::VectorXd::Zero(d);
    // With the other weights at 0, the first step starts from the overall rate for every example.
    w(0) = logit(g);
    for (int step = 0; step < newtonSteps; ++step) {
        const Eigen::VectorXd z = x * w;
        Eigen::VectorXd r(rows), s(rows);
        for (Eigen::Index i = 0; i < rows; ++i) {
            const double p = logistic(z(i));
            // Confident predictions have almost no curvature; the floor keeps their rows from
            // vanishing out of the Hessian.
            s(i) = std::max(p * (1 - p), 1e-6);
            r(i) = p - y(i);
        }
        Eigen::VectorXd grad = x.transpose() * r;
        Eigen::MatrixXd h = x.transpose() * s.asDiagonal() * x;
        // Starting at 1 leaves the intercept unpenalised, so the ridge does not pull the overall
        // rate towards one half.
        for (Eigen::Index j = 1; j < d; ++j) {
            grad(j) += lambda * w(j);
            h(j, j) += lambda;
        }
        auto delta = solveRidge(std::move(h), std::move(grad), solverRidge);
        if (!delta) return std::nullopt;
        // A full Newton step can overshoot on nearly separable data and swing further each time; it is halved
        // until the penalised loss no longer rises.
        const double before = penalisedLoss(x, y, w, lambda);
        for (int halving = 0; halving < largestHalvings && penalisedLoss(x, y, w - *delta, lambda) > before; ++halving)
            *delta /= 2;
        w -= *delta;
        // The size test comes first because maxCoeff may not be called on an empty vector.
        // Convergence means that the largest change of a single weight, after halving, is below
        // the tolerance.
        if (delta->size() == 0 || delta->cwiseAbs().maxCoeff() < newtonTolerance) break;
    }
    model.weights.assign(w.data(), w.data() + d);
    return model;
}

PatternModel::BaselineTable PatternModel::baselineTableFor(const std::string& kind,
                                                        const std::vector<PatternExample>& examples) {
    if (kind == "none") return {{}, 0};
    double onsets = 0;
    std::map<std::string, std::pair<double, double>> groups; // examples, onsets
    for (const PatternExample& e : examples) {
        auto& group = groups[contextKey(kind, e.activity, e.features)];
        ++group.first;
        group.second += outcome(e);
        onsets += outcome(e);
    }
    // Without examples the rate is 0 and the table stays empty. Otherwise groups are smoothed as
    // in fit: at an overall rate of 0.1, 8 onsets in 30 examples give (2 + 8) / 50 = 0.2.
    const double r = onsets / double(std::max<std::size_t>(examples.size(), 1));
    BaselineTable table{{}, r};
    for (const auto& [key, group] : groups)
        table.first[key] = (rateSmoothing * r + group.second) / (group.first + rateSmoothing);
    return table;
}

// Does the work of baseline for a table not yet stored in a model, so that candidate kinds can be
// compared; an unknown context gets the table's default.
double PatternModel::baselineProbability(const PatternExample& example, const std::string& kind,
                                         const BaselineTable& table) {
    if (kind == "none") return 0;
    const auto entry = table.first.find(contextKey(kind, example.activity, example.features));
    return entry != table.first.end() ? entry->second : table.second;
}

// Compares summed predictions with onset counts in ten bins of equal width. Using sums instead of
// means weights a bin by its size: ten moments at 0.25 with 4 onsets differ by 1.5, which adds
// 0.03 to the error over 50 examples.
double PatternModel::calibrationError(const std::vector<PatternExample>& examples, const PatternModel& model) {
    if (examples.empty()) return 0;
    std::array<double, 10> predicted{}, observed{};
    for (const PatternExample& e : examples) {
        const double p = model.probability(e.features, e.activity);
        // A probability that reaches 1 after rounding would land in bin 10, so it is put in the
        // last one.
        const int bin = std::min(int(std::floor(10 * p)), 9);
        predicted[bin] += p;
        observed[bin] += outcome(e);
    }
    double sum = 0;
    for (int bin = 0; bin < 10; ++bin) sum += std::abs(predicted[bin] - observed[bin]);
    return sum / double(examples.size());
}

// Sessions stay whole, so neighbouring moments of one session cannot end up in both fitting and
// scoring. Age is taken from the session number, which therefore has to rise with time.
std::array<std::vector<PatternExample>, 3> PatternModel::splitBySession(const std::vector<PatternExample>& examples) {
    std::set<int> distinct;
    for (const PatternExample& e : examples) distinct.insert(e.session);
    const std::vector<int> sessions(distinct.begin(), distinct.end());
    // Integer division rounds the bounds down: 7 sessions give 4 and 5, so the parts hold 4, 1 and
    // 2 sessions. A single session goes entirely to the scoring part.
    const std::size_t fitting = 6 * sessions.size() / 10, choosing = 8 * sessions.size() / 10;
    std::array<std::vector<PatternExample>, 3> parts;
    for (const PatternExample& e : examples) {
        const auto position = std::size_t(std::lower_bound(sessions.begin(), sessions.end(), e.session) - sessions.begin());
        parts[position < fitting ? 0 : position < choosing ? 1 : 2].push_back(e);
    }
    return parts;
}

// An absent distinctOnsets falls back to onsets and an absent worstContextSkill passes, but an
// absent lead fails.
bool PatternModel::Report::qualifies() const {
    // Written as conditions that hold, so that a value that is not a number fails its own.
    return distinctOnsets.value_or(onsets) >= 30 && skill >= 0.1 && skillLow > 0 && calibrationError <= 0.1 &&
           precision >= 0.5 && recall >= 0.25 && falsePositiveRate <= 0.1 && lead && *lead >= shortestLead &&
           (!worstContextSkill || *worstContextSkill > -0.25);
}

bool PatternModel::isWellFormed() const {
    // The weight count mirrors designRow: the features, the indicators, the intercept and the rate
    // column.
    const bool sizes = mean.size() == featureCount && scale.size() == featureCount &&
                       activities.size() <= mostIndicators && weights.size() == featureCount + 2 + activities.size();
    // Scales must be above 0 because designRow divides by them.
    const bool numbers = allFinite(mean) && allFinite(weights) &&
                         std::all_of(scale.begin(), scale.end(), [](double s) { return finite(s) && s > 0; }) &&
                         std::all_of(activityRate.begin(), activityRate.end(),
                                     [](const auto& e) { return isProbability(e.second); }) &&
                         std::all_of(baselineTable.begin(), baselineTable.end(),
                                     [](const auto& e) { return isProbability(e.second); }) &&
                         std::all_of(typicalPower.begin(), typicalPower.end(),
                                     [](const auto& e) { return finite(e.second); }) &&
                         globalRate > 0 && globalRate <= 1 && finite(typicalLead) && finite(globalPower) &&
                         isProbability(baselineDefault) && finite(report.threshold);
    const bool kind = std::find(std::begin(baselineKinds), std::end(baselineKinds), baselineKind) !=
                      std::end(baselineKinds);
    return sizes && numbers && kind;
}

} // namespace aerlo
