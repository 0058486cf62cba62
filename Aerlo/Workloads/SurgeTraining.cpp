// Training of the surge model: rows at three checkpoints, a split by time, six competing predictors of the
// 15-minute mean, the 2- and 5-minute heads, duration curves, the longest-lasting kinds, and the files.
#include "Numerics/Ridge.h"
#include "Workloads/SurgeModel.h"
#include "Workloads/SurgeModelFiles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>

namespace aerlo {
namespace {

// Stands for "no usable error": any finite error beats it, and it never passes the finiteness
// checks that guard the champion and the heads.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr std::size_t fewestNotes = 100;
constexpr int fewestDays = 5;
constexpr std::size_t fewestTreeRows = 30;
constexpr std::size_t fewestRidgeRows = 10;
constexpr int fewestIndicatorRows = 5;
constexpr std::size_t mostIndicators = 8;
constexpr double solverRidge = 0.000001;
constexpr double smallestScale = 0.000001;
constexpr double historyPrior = 20; // rows' worth of weight the global mean keeps
// Candidate decay times in seconds for the return to the earlier power. The infinite one lets the
// search settle on practically no return at all.
constexpr double taus[] = {15, 30, 60, 120, 300, 600, 1800, infinity};
constexpr double window15 = 900;
constexpr double championMargin = 1.02;
constexpr double headMargin = 0.9;
constexpr double durationHorizon = 300; // s: the lasting probability that is checked
constexpr double durationMargin = 0.95;
constexpr std::size_t fewestDurationRows = 30;
constexpr std::size_t mostKinds = 5;
constexpr std::size_t fewestKindNotes = 3;

using Row = SurgeModel::Row;
using Rows = std::vector<Row>;
using Predictions = std::vector<std::optional<double>>;
using Target = std::optional<double> Row::*;

// Takes a pointer to member so that the 2-, 5- and 15-minute means share one filter. The rows keep
// their order.
Rows labelled(const Rows& rows, Target target) {
    Rows result;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(result), [&](const Row& r) { return (r.*target).has_value(); });
    return result;
}

// Gives one entry per row in the same order, empty where the predictor has no answer, because
// meanAbsoluteError pairs rows and predictions by index.
Predictions predictEach(const Rows& rows, const std::function<std::optional<double>(const Row&)>& predictor) {
    Predictions predictions;
    predictions.reserve(rows.size());
    for (const Row& row : rows) predictions.push_back(predictor(row));
    return predictions;
}

// Over the rows that have `target` and a finite prediction; infinite when none does.
double meanAbsoluteError(const Rows& rows, const Predictions& predictions, Target target = &Row::mean15) {
    // Stops at the shorter of the two lists, so an empty prediction list scores as infinite
    // instead of reading past its end.
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < rows.size() && i < predictions.size(); ++i)
        if ((rows[i].*target) && predictions[i] && std::isfinite(*predictions[i])) {
            sum += std::abs(*predictions[i] - *(rows[i].*target));
            ++count;
        }
    return count > 0 ? sum / count : infinity;
}

// Tries each tau on the training rows. The strict comparison keeps the shorter tau on a tie, and
// if nothing can be scored the result stays at 15 s.
double chooseTau(const Rows& labelledRows) {
    double best = taus[0], bestError = infinity;
    for (double tau : taus) {
        const double error = meanAbsoluteError(labelledRows, predictEach(labelledRows, [&](const Row& r) {
            return SurgeModel::reversionMean(r.now, r.before, tau, window15);
        }));
        if (error < bestError) best = tau, bestError = error;
    }
    return best;
}

BoostedTrees::Table treeTable(const Rows& rows) {
    BoostedTrees::Table table;
    table.columns = SurgeModel::featureCount;
    // A row without a 15-minute mean gets target 0. Training passes only labelled rows, so that
    // placeholder occurs just in tables built for prediction, where the row count has to match.
    for (const Row& row : rows) table.add(row.process, row.features, row.mean15.value_or(0));
    return table;
}

// An empty result means the tree could not predict. train reads an empty validation list as "no
// tree candidate", so this must not become a list of blanks.
Predictions treePredictions(const BoostedTrees& tree, const Rows& rows) {
    const auto values = tree.predict(treeTable(rows));
    if (!values) return {};
    return Predictions(values->begin(), values->end());
}

// Fits one ridge for a shorter window and scores it on the test rows against two simple guesses:
// the power stays as it is, or it returns towards the earlier level. The fitted ridge is handed
// back even when the head does not become active, so `active` has to be consulted separately.
SurgeModel::Report::Head trainHead(const char* name, const Rows& training, const Rows& test, Target target,
                                   double window, double tau, std::optional<SurgeModel::Ridge>& fitted) {
    fitted = SurgeModel::Ridge::fit(training, target);
    SurgeModel::Report::Head head{name, infinity, 0, false};
    if (fitted) head.modelError = meanAbsoluteError(test, predictEach(test, [&](const Row& r) -> std::optional<double> {
        return fitted->predict(r);
    }), target);
    const double stay = meanAbsoluteError(test, predictEach(test, [](const Row& r) -> std::optional<double> {
        return r.now;
    }), target);
    const double back = meanAbsoluteError(test, predictEach(test, [&](const Row& r) -> std::optional<double> {
        return SurgeModel::reversionMean(r.now, r.before, tau, window);
    }), target);
    // The head has to beat the better of the two guesses by a tenth: with errors of 10 and 12, the
    // model must be below 9. A failed fit leaves modelError infinite and the head inactive.
    head.baselineError = std::min(stay, back);
    head.active = std::isfinite(head.modelError) && head.modelError < headMargin * head.baselineError;
    return head;
}

// Brier scores of the chance of lasting 300 s more, by process and over all jumps, on the test rows.
void checkDurations(const SurgeModel::Survival& survival, const Rows& test, SurgeModel::Report& report) {
    // Without its per-process curves the copy has only the global curve left, which makes it the
    // baseline for judging whether knowing the process helps.
    SurgeModel::Survival pooled = survival;
    pooled.byProcess.clear();
    pooled.counts.clear();
    const auto lasting = [](const SurgeModel::Survival& curves, const Row& r, double t) {
        // The chance of lasting 300 s more, given that the jump has lasted t, is S(t + 300) /
        // S(t). Below 0.001 the division would be unstable, so the chance counts as 0.
        const double s = curves.probability(r.process, t);
        return s <= 0.001 ? 0.0 : std::min(curves.probability(r.process, t + durationHorizon) / s, 1.0);
    };
    double model = 0, baseline = 0;
    std::size_t m = 0;
    for (const Row& r : test) {
        // A follow-up cut short before 300 s leaves the outcome unknown, so the row is left out.
        // One cut at 400 s still counts as having lasted.
        if (r.censored && r.remaining < durationHorizon) continue;
        // The curves count time from the 20-s mark, so a row at checkpoint 45 is looked up at t =
        // 25.
        const double t = r.checkpoint - 20, outcome = r.remaining >= durationHorizon ? 1 : 0;
        model += std::pow(lasting(survival, r, t) - outcome, 2);
        baseline += std::pow(lasting(pooled, r, t) - outcome, 2);
        ++m;
    }
    if (m > 0) {
        report.durationBrier = model / double(m);
        report.durationBaselineBrier = baseline / double(m);
    }
    // Both sums run over the same m rows, so comparing them equals comparing the means. With no
    // rows 0 < 0 is false and the curves stay inactive.
    report.durationActive = model < durationMargin * baseline && m >= fewestDurationRows;
}

// Groups finished notes by their first start process. The groups hold pointers into `finished`,
// which must therefore outlive them, as it does within this call.
std::vector<SurgeModel::Report::Kind> kinds(const std::vector<SurgeNote>& finished) {
    std::map<std::string, std::vector<const SurgeNote*>> groups;
    for (const auto& note : finished)
        groups[note.startProcesses.empty() ? "none" : note.startProcesses.front().name].push_back(&note);
    std::vector<SurgeModel::Report::Kind> result;
    for (const auto& [name, notes] : groups) {
        if (name == "none" || notes.size() < fewestKindNotes) continue;
        std::vector<double> lasted;
        double power = 0;
        for (const SurgeNote* note : notes) {
            lasted.push_back(note->lasted);
            // Takes the fifth early value, or the last one if there are fewer, and falls back to
            // the power before the jump when there are none.
            power += note->early.empty() ? note->before : note->early[std::min<std::size_t>(note->early.size(), 5) - 1];
        }
        std::sort(lasted.begin(), lasted.end());
        // Uses the upper median: of four sorted durations it takes the third. The mean power is
        // rounded to one decimal.
        result.push_back({name, int(notes.size()), lasted[notes.size() / 2],
                          std::round(10 * power / double(notes.size())) / 10});
    }
    // Equal durations: the more frequent first, then by name (the groups' order).
    std::stable_sort(result.begin(), result.end(), [](const auto& a, const auto& b) {
        return a.lasted != b.lasted ? a.lasted > b.lasted : a.count > b.count;
    });
    if (result.size() > mostKinds) result.resize(mostKinds);
    return result;
}

} // namespace

// Fits a penalized linear model on standardized features plus yes/no columns for frequent
// processes, by way of the normal equations. Gives nothing for fewer than 10 labelled rows or when
// the solver fails, so callers must check.
std::optional<SurgeModel::Ridge> SurgeModel::Ridge::fit(const std::vector<Row>& rows, Target target, double penalty) {
    const Rows fitted = labelled(rows, target);
    if (fitted.size() < fewestRidgeRows) return std::nullopt;
    Ridge ridge;
    const double count = double(fitted.size());
    for (std::size_t j = 0; j < featureCount; ++j) {
        double mean = 0, squares = 0;
        for (const Row& r : fitted) mean += r.features[j] / count;
        for (const Row& r : fitted) squares += std::pow(r.features[j] - mean, 2);
        ridge.mean.push_back(mean);
        // The floor keeps a constant feature from dividing by zero: its deviations are 0, so its
        // column simply becomes 0.
        ridge.scale.push_back(std::max(std::sqrt(squares / count), smallestScale));
    }
    std::map<std::string, int> perProcess;
    for (const Row& r : fitted) ++perProcess[r.process];
    std::vector<std::pair<std::string, int>> frequent;
    for (const auto& [process, n] : perProcess)
        if (n >= fewestIndicatorRows) frequent.emplace_back(process, n);
    // Equal counts keep the names' order.
    std::stable_sort(frequent.begin(), frequent.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    // The order of this list fixes which weight belongs to which process. A process outside it
    // gets zeros in all these columns and is predicted from the intercept and features alone.
    for (std::size_t i = 0; i < frequent.size() && i < mostIndicators; ++i) ridge.processes.push_back(frequent[i].first);

    const Eigen::Index d = Eigen::Index(1 + featureCount + ridge.processes.size());
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(d, d);
    Eigen::VectorXd b = Eigen::VectorXd::Zero(d);
    Eigen::VectorXd x(d);
    for (const Row& r : fitted) {
        x(0) = 1;
        for (std::size_t j = 0; j < featureCount; ++j) x(Eigen::Index(j + 1)) = (r.features[j] - ridge.mean[j]) / ridge.scale[j];
        for (std::size_t k = 0; k < ridge.processes.size(); ++k)
            x(Eigen::Index(1 + featureCount + k)) = ridge.processes[k] == r.process ? 1 : 0;
        // Adds x times its transpose to the lower triangle only; the upper half stays zero until
        // it is mirrored after the loop.
        a.selfadjointView<Eigen::Lower>().rankUpdate(x);
        b += *(r.*target) * x;
    }
    a = a.selfadjointView<Eigen::Lower>();
    // The first diagonal entry, the intercept, goes unpenalized so that the average level is not
    // pulled towards zero. The sums are not divided by the row count, so the penalty weighs less
    // as rows accumulate.
    a.diagonal().tail(d - 1).array() += penalty;
    const auto weights = solveRidge(std::move(a), std::move(b), solverRidge);
    if (!weights) return std::nullopt;
    ridge.weights.assign(weights->data(), weights->data() + weights->size());
    return ridge;
}

// Builds a global curve and one per process on a shared grid of 61 points, 0 to 900 s. Even a
// process with a single row gets a curve; `counts` records how many rows stand behind each.
SurgeModel::Survival SurgeModel::Survival::fit(const std::vector<Row>& rows) {
    Survival survival;
    // This grid must match the loop in curve, since the two lists are paired by index.
    for (int i = 0; i <= 60; ++i) survival.times.push_back(15.0 * i);
    std::vector<const Row*> all;
    std::map<std::string, std::vector<const Row*>> byProcess;
    for (const Row& row : rows) {
        all.push_back(&row);
        byProcess[row.process].push_back(&row);
    }
    survival.global = curve(all);
    for (const auto& [process, own] : byProcess) {
        survival.byProcess[process] = curve(own);
        survival.counts[process] = int(own.size());
    }
    return survival;
}

// Kaplan-Meier estimate in 15-s steps: each step multiplies by the share of jumps still under way
// that did not end in it. With four jumps, one of them ending after 10 s, the first factor is 3/4.
std::vector<double> SurgeModel::Survival::curve(const std::vector<const Row*>& rows) {
    std::vector<double> result;
    double lasting = 1;
    for (int i = 0; i <= 60; ++i) {
        const double t = 15.0 * i;
        int atRisk = 0, ended = 0;
        for (const Row* r : rows) {
            // A censored jump counts as at risk up to its cut-off and never as ended, so it adds
            // what is known without pretending that it stopped.
            if (r->remaining >= t) ++atRisk;
            if (!r->censored && r->remaining >= t && r->remaining < t + 15) ++ended;
        }
        // Once nobody is at risk the curve stays flat, which also avoids a division by zero.
        if (atRisk > 0) lasting *= 1 - double(ended) / atRisk;
        result.push_back(lasting);
    }
    return result;
}

// Prefers the simplest candidate within 2 % of the best error. With ridge at 5.00 and "stay" at
// 5.08 the limit is 5.10 and "stay" wins. At equal complexity the one listed first wins, so the
// order of the list matters.
std::string SurgeModel::chooseChampion(const std::vector<Candidate>& candidates) {
    double best = infinity;
    for (const auto& c : candidates)
        if (std::isfinite(c.error)) best = std::min(best, c.error);
    if (!std::isfinite(best)) return "stay";
    const Candidate* champion = nullptr;
    for (const auto& c : candidates)
        if (std::isfinite(c.error) && c.error <= championMargin * best &&
            (!champion || c.complexity < champion->complexity))
            champion = &c;
    return champion->name;
}

SurgeModel SurgeModel::train(const std::vector<SurgeNote>& notes, const std::filesystem::path& directory,
                             std::optional<int> total, Date now) {
    std::vector<SurgeNote> finished;
    std::copy_if(notes.begin(), notes.end(), std::back_inserter(finished), [](const auto& n) { return n.censored != true; });
    if (finished.size() < fewestNotes || distinctDays(finished) < fewestDays) throw NotEnoughNotes();

    std::vector<SurgeNote> sorted = notes;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    // Splits by whole notes in date order, so rows of one jump never land in two parts and later
    // jumps test what earlier ones taught. 200 notes give 120 for fitting, 40 for choosing and 40
    // for testing.
    const int n = int(sorted.size()), fitEnd = int(0.6 * n), chooseEnd = int(0.8 * n);
    Rows training, validation, test;
    for (Row& row : rows(sorted)) (row.note < fitEnd ? training : row.note < chooseEnd ? validation : test).push_back(std::move(row));
    const Rows fit15 = labelled(training, &Row::mean15);
    // Labels are required for fitting and testing only. If validation has none, every candidate
    // scores infinite and "stay" becomes champion.
    if (fit15.empty() || labelled(test, &Row::mean15).empty()) throw NotEnoughNotes();

    SurgeModel model;
    Parameters& p = model.parameters;
    Report& report = model.report;
    const double mu = std::accumulate(fit15.begin(), fit15.end(), 0.0, [](double s, const Row& r) { return s + *r.mean15; }) /
                      double(fit15.size());
    p.globalMean = mu;
    std::map<std::string, std::pair<double, int>> sums;
    for (const Row& r : fit15) sums[r.process].first += *r.mean15, ++sums[r.process].second;
    // Pulls small groups towards the global mean: with mu = 10 and five rows averaging 20, the
    // result is (200 + 100) / 25 = 12.
    for (const auto& [process, sum] : sums) p.history[process] = (historyPrior * mu + sum.first) / (sum.second + historyPrior);
    const double tau = chooseTau(fit15);
    // Keeps the stored parameter finite; against a 900-s window 1e9 s acts like no decay.
    p.reversionTau = std::isfinite(tau) ? tau : 1e9;
    p.ridge = Ridge::fit(training, &Row::mean15);

    std::optional<BoostedTrees> tree;
    Predictions treeValidation, treeTest;
    if (fit15.size() >= fewestTreeRows) tree = BoostedTrees::train(treeTable(fit15), {});
    if (tree) {
        treeValidation = treePredictions(*tree, validation);
        treeTest = treePredictions(*tree, test);
    }

    // Each candidate's predictions for a set of rows; the tree's are made once above.
    const auto predictionsOf = [&](const std::string& name, const Rows& rows, const Predictions& treeRows) {
        if (name == "tree") return treeRows;
        if (name == "ridge" && !p.ridge) return Predictions(rows.size());
        // The probe copies the parameters as they stand, so history, tau and ridge must be set
        // before the first call. It carries no tree, which is why the tree's rows are passed in.
        SurgeModel probe{{}, p, std::nullopt};
        probe.parameters.champion = name;
        return predictEach(rows, [&](const Row& r) { return probe.predict(r); });
    };
    std::vector<Candidate> candidates;
    for (const auto& [name, complexity] : std::vector<std::pair<std::string, int>>{
             {"stay", 0}, {"reversion", 0}, {"usual", 0}, {"history", 0}, {"ridge", 1}, {"tree", 2}}) {
        if (name == "tree" && treeValidation.empty()) continue;
        candidates.push_back({name, complexity, meanAbsoluteError(validation, predictionsOf(name, validation, treeValidation))});
    }
    p.champion = chooseChampion(candidates);
    // The tree is kept only when it won; otherwise the model goes out without one.
    if (p.champion == "tree") model.tree = tree;

    // The test rows took no part in fitting or in choosing the champion, so these errors describe
    // unseen, later jumps.
    const Predictions champion = predictionsOf(p.champion, test, treeTest);
    report.modelError = meanAbsoluteError(test, champion);
    report.stayError = meanAbsoluteError(test, predictionsOf("stay", test, {}));
    report.backError = meanAbsoluteError(test, predictionsOf("reversion", test, {}));
    report.usualError = meanAbsoluteError(test, predictionsOf("usual", test, {}));
    report.historyError = meanAbsoluteError(test, predictionsOf("history", test, {}));

    std::vector<double> residuals;
    for (std::size_t i = 0; i < test.size() && i < champion.size(); ++i)
        if (test[i].mean15 && champion[i]) residuals.push_back(std::abs(*champion[i] - *test[i].mean15));
    std::sort(residuals.begin(), residuals.end());
    // Roughly 80 % of the test errors are at or below this value: for 11 sorted residuals the
    // index is 8, the ninth smallest.
    p.interval80 = residuals.empty() ? 0 : residuals[std::size_t(double(residuals.size() - 1) * 0.8)];

    report.heads = {trainHead("2 min", training, test, &Row::mean2, 120, tau, p.head2),
                    trainHead("5 min", training, test, &Row::mean5, 300, tau, p.head5)};
    // Only rows from the first checkpoint go into the curves, so a jump is not counted again at
    // its later checkpoints and all times share one origin.
    Rows atFirstCheckpoint;
    std::copy_if(training.begin(), training.end(), std::back_inserter(atFirstCheckpoint),
                 [](const Row& r) { return r.checkpoint == checkpoints[0]; });
    p.survival = Survival::fit(atFirstCheckpoint);
    checkDurations(*p.survival, test, report);

    report.trained = now;
    report.notes = int(finished.size());
    report.censored = n - int(finished.size());
    report.champion = p.champion;
    report.averagePower = mu;
    report.kinds = kinds(finished);
    report.interval80 = p.interval80;
    report.totalAtTraining = total;

    // Comes last, so a NotEnoughNotes thrown above leaves the files in the folder as they were.
    surgeModelFiles::replace(directory, model);
    return model;
}

} // namespace aerlo
