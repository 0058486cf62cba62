/*
 * Predicts how much power a jump will draw over the next minutes and how long it will last, from
 * parameters fitted beforehand and stored on disk. load reads the report and parameters and
 * rejects a set that cannot be evaluated. forecast turns a note into a row of features with
 * makeRow, lets the champion method predict the 15-minute mean, and adds the shorter windows, the
 * duration and the scenarios where the report has them switched on. rows builds the same features
 * for many notes together with the measured outcomes from windowMean, so learning and forecasting
 * see a jump the same way. liveScore later compares the stored predictions with what happened.
 */
#include "Workloads/SurgeModel.h"

#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"
#include "Platform/StoredFile.h"
#include "Workloads/SurgeRecorder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aerlo {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double earlyStep = 5;       // s per early reading
constexpr double earlyEnd = 80;       // s: the minutes take over from here
constexpr double minuteStart = 20;    // s after the jump
constexpr double coverageNeeded = 0.98;
constexpr double forecastWindow = 900; // s
constexpr double highestPower = 500;  // W
constexpr double confidentNotes = 300;
constexpr double curvePrior = 20;     // jumps' worth of weight the global curve keeps
constexpr double vanished = 0.001;    // a lasting probability this low counts as over

// The report and parameters are a few KiB; anything far larger is not ours (StoredFile.h).
constexpr std::size_t maxRecordBytes = 4 << 20;

bool allFinite(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// A stored model that training would never write cannot be evaluated, so it is not used at all.
bool holdsTogether(const SurgeModel::Parameters& p) {
    // A head that is absent passes, because predict and forecast manage without it; one that is
    // present has to be usable.
    for (const auto* ridge : {&p.ridge, &p.head2, &p.head5})
        if (*ridge && !(*ridge)->usable()) return false;
    if (p.survival && !p.survival->usable()) return false;
    return std::isfinite(p.globalMean) && std::isfinite(p.reversionTau) && std::isfinite(p.interval80) &&
           p.interval80 >= 0;
}

const SurgeModel::Report::Head* headNamed(const SurgeModel::Report& report, const char* name) {
    if (!report.heads) return nullptr;
    for (const auto& head : *report.heads)
        if (head.name == name) return &head;
    return nullptr;
}

} // namespace

// The weights are laid out as the intercept, then the standardised features, then one 0-or-1
// column per known process. With mean 20 and scale 10, a reading of 35 becomes 1.5, and a weight
// of 4 adds 6 W. A process not in the list sets no column and gets the shared estimate. The result
// is never below 0.
double SurgeModel::Ridge::predict(const Row& row) const {
    std::vector<double> z;
    const std::size_t n = std::min({mean.size(), scale.size(), featureCount});
    for (std::size_t j = 0; j < n; ++j) z.push_back((row.features[j] - mean[j]) / scale[j]);
    for (const auto& process : processes) z.push_back(process == row.process ? 1 : 0);
    if (weights.empty()) return 0;
    double sum = weights[0];
    for (std::size_t k = 0; k < std::min(weights.size() - 1, z.size()); ++k) sum += weights[k + 1] * z[k];
    return std::max(0.0, sum);
}

// The scales must be above 0 because predict divides by them, and the weight count must match the
// column layout or weights would meet the wrong columns.
bool SurgeModel::Ridge::usable() const {
    return mean.size() == featureCount && scale.size() == featureCount &&
           weights.size() == 1 + featureCount + processes.size() && allFinite(mean) && allFinite(weights) &&
           allFinite(scale) && std::all_of(scale.begin(), scale.end(), [](double s) { return s > 0; });
}

// The curves are steps: the value at t is that of the last time not after t, and 1 before the
// first time. times must ascend for the search to work.
double SurgeModel::Survival::probability(const std::string& process, double t) const {
    const auto after = std::upper_bound(times.begin(), times.end(), t);
    double g = 1, p = 1;
    const auto curve = byProcess.find(process);
    if (after != times.begin()) {
        const auto k = std::size_t(after - times.begin()) - 1;
        g = k < global.size() ? global[k] : 0;
        p = curve != byProcess.end() && k < curve->second.size() ? curve->second[k] : g;
    }
    const auto count = counts.find(process);
    if (curve == byProcess.end() || count == counts.end()) return g;
    const double n = count->second;
    // A process's own curve gains weight with its number of jumps. With 20 jumps, a global 0.5 and
    // an own 0.8, the result is (20 × 0.5 + 20 × 0.8) / 40 = 0.65.
    return (curvePrior * g + n * p) / (n + curvePrior);
}

// The median time left, given that the jump has lasted until t. If the probability is 0.6 at 60 s
// and first reaches 0.3 at 240 s, the answer is 180 s. There is none when the jump counts as over
// or the curve never falls to half.
std::optional<double> SurgeModel::Survival::remaining(const std::string& process, double t) const {
    const double base = probability(process, t);
    if (base <= vanished) return std::nullopt;
    for (double time : times)
        if (time > t && probability(process, time) / base <= 0.5) return time - t;
    return std::nullopt;
}

bool SurgeModel::Survival::usable() const {
    if (times.empty() || global.size() != times.size() || !allFinite(times) || !allFinite(global)) return false;
    for (const auto& [process, curve] : byProcess)
        if (curve.size() != times.size() || !allFinite(curve)) return false;
    return true;
}

double SurgeModel::Report::baselineError() const {
    // A missing usualError counts as infinity, so it can never be the smallest.
    return std::min({stayError, backError, usualError.value_or(infinity)});
}

double SurgeModel::Report::confidence() const {
    // The model must beat the best simple rule by more than a tenth to earn any confidence.
    // Written as a negation, the test also turns away an error that is not a number.
    if (!(modelError < 0.9 * baselineError())) return 0;
    // With 150 notes, a model error of 4 W and an average of 30 W, this is 0.5 × (1 - 6 / 30) =
    // 0.4. The floor of 8 W keeps the division sound when the average power is tiny.
    return std::min(notes / confidentNotes, 1.0) *
           std::clamp(1 - 1.5 * modelError / std::max(averagePower, 8.0), 0.0, 1.0);
}

SurgeModel::Row SurgeModel::makeRow(const SurgeNote& note, int position, double checkpoint) {
    Row row;
    row.note = position;
    row.checkpoint = checkpoint;
    row.process = note.startProcesses.empty() ? "none" : note.startProcesses.front().name;
    const std::vector<double> seen = note.earlyUntil(checkpoint);
    // Without early readings the power before the jump stands in for now, peak and low, which
    // makes slope and onset 0.
    const double now = seen.empty() ? note.before : seen.back();
    const double peak = seen.empty() ? now : *std::max_element(seen.begin(), seen.end());
    const double low = seen.empty() ? now : *std::min_element(seen.begin(), seen.end());
    const std::size_t k = seen.size(), m = std::min<std::size_t>(k, 4);
    // The change per reading, not per second, over at most the last four: 10, 16, 22, 28 W give 18
    // / 3 = 6. One reading alone has no slope.
    const double slope = k < 2 ? 0 : (now - seen[k - m]) / double(m - 1);
    const double onset = (seen.empty() ? now : seen.front()) - note.before;
    const double cores = note.processes.empty() ? 0 : note.processes.front().cores;
    // The order is part of the stored model: ridge means, scales and weights and the tree's
    // features go by position, so a changed order needs newly trained parameters.
    row.features = {now,   note.before, note.sustainedBefore, peak, low, slope, onset, checkpoint, cores,
                    note.pluggedIn ? 1.0 : 0.0, note.externalDisplay ? 1.0 : 0.0};
    row.now = now;
    row.before = note.before;
    // A jump whose recording was cut short gets no measured means. An unset flag counts as not cut
    // short.
    if (note.censored != true) {
        row.mean15 = windowMean(note, checkpoint, forecastWindow);
        row.mean2 = windowMean(note, checkpoint, 120);
        row.mean5 = windowMean(note, checkpoint, 300);
    }
    // lasted counts from the 20-s mark, so a jump that lasted 100 s has 40 s left at checkpoint
    // 80.
    row.remaining = std::max(note.lasted - (checkpoint - minuteStart), 0.0);
    // In these cases the real end was not seen, so remaining is only a lower bound.
    row.censored = note.lasted >= forecastWindow || note.censored == true;
    return row;
}

std::vector<SurgeModel::Row> SurgeModel::rows(const std::vector<SurgeNote>& notes) {
    std::vector<Row> rows;
    rows.reserve(notes.size() * checkpoints.size());
    // Each note yields one row per checkpoint, and all of them carry the note's position, so rows
    // of the same jump can be kept together.
    for (std::size_t i = 0; i < notes.size(); ++i)
        for (double checkpoint : checkpoints) rows.push_back(makeRow(notes[i], int(i), checkpoint));
    return rows;
}

// Joins two recordings of one jump: 5-s readings up to 80 s, then minute means. For a start of 20
// s and a length of 900 s, that is 12 readings for 60 s and minutes 1 to 14 for the other 840 s.
std::optional<double> SurgeModel::windowMean(const SurgeNote& note, double start, double length) {
    const double end = start + length, earlyStop = std::min(end, earlyEnd);
    double coverage = 0, sum = 0;
    for (std::size_t i = 0; i < note.early.size(); ++i) {
        const double from = earlyStep * double(i);
        if (from >= start && from < earlyStop) {
            coverage += earlyStep;
            sum += earlyStep * note.early[i];
        }
    }
    // Early readings missing from the 20-s mark on: the first minute's mean stands in for them.
    if (coverage < (earlyStop - start) - 0.5 && std::abs(start - minuteStart) <= 0.5 && !note.minutes.empty()) {
        // The minute replaces the readings gathered so far rather than adding to them, since it
        // covers the same time.
        coverage = earlyStop - start;
        sum = coverage * note.minutes[0];
    }
    const double from = std::max(start, earlyEnd);
    // Minute 0 spans 20 to 80 s, which the early readings already cover, so counting starts at
    // minute 1.
    for (std::size_t i = 1; i < note.minutes.size(); ++i) {
        const double lo = minuteStart + 60.0 * double(i), hi = lo + 60;
        const double overlap = std::min(hi, end) - std::max(lo, from);
        if (overlap > 0) {
            coverage += overlap;
            sum += note.minutes[i] * overlap;
        }
    }
    // A 900-s window may lack up to 18 s, but a 120-s one only 2.4 s, less than a single early
    // reading. Too little coverage gives no value rather than a mean of a different stretch.
    if (coverage < coverageNeeded * length) return std::nullopt;
    return sum / coverage;
}

// The mean over the window of a power that decays exponentially from now back to before, with time
// constant tau. For 40 W now, 10 W before, tau 300 s and a 900-s window, it is 10 + 0.317 × 30 =
// 19.5 W. An unusable tau means no decay, so now is returned.
double SurgeModel::reversionMean(double now, double before, double tau, double window) {
    if (!(tau > 0) || !std::isfinite(tau)) return now;
    return before + (tau / window) * (1 - std::exp(-window / tau)) * (now - before);
}

// The champion's name selects the method, and an unknown name falls through to assuming the
// present power stays. Only the tree can give no answer, and then forecast gives none either.
std::optional<double> SurgeModel::predict(const Row& row) const {
    const Parameters& p = parameters;
    if (p.champion == "tree") {
        if (!tree) return std::nullopt;
        const auto value = tree->predict(row.process, row.features);
        if (!value || !std::isfinite(*value)) return std::nullopt;
        return std::clamp(*value, 0.0, highestPower);
    }
    if (p.champion == "ridge") return p.ridge ? p.ridge->predict(row) : row.now;
    if (p.champion == "history") {
        // A process without a history gets the mean over all jumps.
        const auto found = p.history.find(row.process);
        return found != p.history.end() ? found->second : p.globalMean;
    }
    if (p.champion == "reversion") return reversionMean(row.now, row.before, p.reversionTau, forecastWindow);
    if (p.champion == "usual") return p.globalMean;
    return row.now;
}

std::optional<SurgeForecast> SurgeModel::forecast(const SurgeNote& note) const {
    const double checkpoint = note.checkpoint.value_or(minuteStart);
    const Row row = makeRow(note, 0, checkpoint);
    const auto mean = predict(row);
    if (!mean) return std::nullopt;
    const double m = *mean;
    const Parameters& p = parameters;

    SurgeForecast f;
    f.checkpoint = checkpoint;
    f.mean15 = m;
    f.low = std::max(m - p.interval80, 0.0);
    f.high = m + p.interval80;
    // A shorter window is filled in only when the report marks its head as active and the
    // parameters contain it.
    if (const auto* head = headNamed(report, "2 min"); head && head->active && p.head2) f.mean2 = p.head2->predict(row);
    if (const auto* head = headNamed(report, "5 min"); head && head->active && p.head5) f.mean5 = p.head5->predict(row);

    // Survival times start at the 20-s mark, not at the jump itself.
    const double t = checkpoint - minuteStart;
    const bool durations = report.durationActive == true && p.survival;
    double lasting = 0.5;
    if (durations) {
        const Survival& survival = *p.survival;
        const double s = survival.probability(row.process, t);
        // The chance of lasting further, given that the jump has lasted until now: 0.8 now and 0.6
        // five minutes later give 0.75. A probability that has practically vanished gives 0
        // instead of a division by almost nothing.
        const auto relative = [&](double later) {
            return s > vanished ? std::min(survival.probability(row.process, t + later) / s, 1.0) : 0.0;
        };
        lasting = relative(300);
        f.sustained5 = lasting;
        f.sustained2 = relative(120);
        f.remaining = survival.remaining(row.process, t);
    }
    // The weights add up to 1 for every value of lasting: 0.75 gives 0.125 for falling back, 0.5
    // for the prediction and 0.375 for staying high. Without durations, 0.5 splits the outer two
    // evenly.
    f.scenarios = {{reversionMean(row.now, row.before, p.reversionTau, forecastWindow), (1 - lasting) / 2},
                   {m, 0.5},
                   {std::max(m, row.now), lasting / 2}};
    f.confidence = report.confidence();
    f.process = row.process;
    return f;
}

std::optional<SurgeModel::Live> SurgeModel::liveScore(const std::vector<SurgeNote>& notes, Date trained) {
    Live live;
    for (const auto& note : notes) {
        // Only forecasts made by the model trained at this date count, so a newer model is not
        // judged by an older one's results.
        if (note.predictedBy != trained || note.censored == true) continue;
        const auto actual = windowMean(note, minuteStart, forecastWindow);
        if (!actual) continue;
        // The simple rival assumes the power stays as it was at 20 s, which is the fifth 5-s
        // reading, or the last one when there are fewer.
        const double stay = note.early.empty() ? note.before : note.early[std::min<std::size_t>(note.early.size(), 5) - 1];
        ++live.count;
        live.modelError += std::abs(note.predicted15.value_or(0) - *actual);
        live.stayError += std::abs(stay - *actual);
    }
    if (live.count == 0) return std::nullopt;
    live.modelError /= live.count;
    live.stayError /= live.count;
    return live;
}

int SurgeModel::distinctDays(const std::vector<SurgeNote>& notes) { return SurgeRecorder::countDays(notes); }

std::optional<SurgeModel::Report> SurgeModel::loadReport(const std::filesystem::path& folder) {
    return readStoredRecord<Report>(folder / reportFile, maxRecordBytes);
}

std::optional<SurgeModel> SurgeModel::load(const std::filesystem::path& folder) {
    auto report = loadReport(folder);
    auto parameters = readStoredRecord<Parameters>(folder / parametersFile, maxRecordBytes);
    // Parameters that can be read but not evaluated are moved aside, whereas a missing file just
    // means there is no model yet.
    if (parameters && !holdsTogether(*parameters)) {
        setAsideStoredFile(folder / parametersFile, "does not hold together");
        return std::nullopt;
    }
    if (!report || !parameters) return std::nullopt;
    std::optional<BoostedTrees> tree;
    if (parameters->champion == "tree") {
        tree = BoostedTrees::load(folder / treeFile);
        // A tree champion without its trees cannot predict, so there is no model at all rather
        // than one that answers with nothing.
        if (!tree) return std::nullopt;
    }
    return SurgeModel{std::move(*report), std::move(*parameters), std::move(tree)};
}

} // namespace aerlo
