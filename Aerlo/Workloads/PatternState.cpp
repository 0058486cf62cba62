/*
 * Tracks how a usage-pattern model fares in live use and decides when to retrain, promote, demote
 * or replace it. Predictions enter a bounded log, are settled against the jumps and notes that
 * followed, and then yield recent scores for the model and its baseline. Those scores drive the
 * lifecycle and one of the reasons to retrain, so predictions have to be resolved before the
 * lifecycle is updated. Adopting a training result also stores the counts and activity mix that
 * later samples are compared with, while repeated failures lengthen the wait for the next attempt.
 * The whole state is kept in one JSON file, and models read from it are checked before use.
 */
#include "Workloads/PatternState.h"

#include "Platform/AtomicFile.h"
#include "Platform/StoredFile.h"
#include "Workloads/LearningFile.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

constexpr double episodeGap = 900;          // s
constexpr double resolveAfter = 140;        // s past the horizon before a prediction is resolved
constexpr double waitForNote = 1080;        // s past the horizon a followed jump may take to get its note
constexpr double noteMatch = 1;             // s between a jump date and its note's date
constexpr double sustained = PatternModel::sustained;
constexpr double horizon = PatternModel::horizon;
constexpr double earlyPower = 20;           // s into the jump
constexpr std::size_t lifecycleScores = 200;
constexpr int scoredToJudge = 50;
constexpr int leastThermalOrigins = 20;
constexpr double leastThermalBenefit = 0.03;
constexpr double backOffBase = 72000;       // s
constexpr double evidenceBase = 300;        // meaningful episodes
constexpr int largestDoubling = 4;
constexpr int newPatternSamples = 20;
constexpr std::size_t deteriorationScores = 100;
constexpr double recentSpan = 604800;       // s, a week
constexpr std::size_t recentSamples = 200;
constexpr double usageShift = 0.35;
constexpr double longestLead = horizon;
constexpr double unknownLead = 150;         // s, what a model without onsets expects

// The stages in which adopt protects the current model from a candidate that is not both better
// and qualified.
bool inUse(PatternLifecycle l) {
    return l == PatternLifecycle::validating || l == PatternLifecycle::qualified || l == PatternLifecycle::active;
}

// Gives 1, 2, 4, 8 and then at most 16, so the back-off grows from 72,000 s to no more than
// 1,152,000 s.
double doubling(int failures) { return std::pow(2.0, std::clamp(failures, 0, largestDoubling)); }

// A state without a running count derives it from the samples.
int episodes(const std::optional<int>& seen, const std::vector<WorkloadSample>& samples) {
    return seen ? *seen : PatternModel::countMeaningful(samples);
}

// A lead outside the horizon, or not a number at all, from a hand-edited or damaged file.
double clampedLead(double lead) { return std::isnan(lead) ? unknownLead : std::clamp(lead, 0.0, longestLead); }

// The lead is clamped before the check because isWellFormed rejects one that is not finite; this
// way a damaged lead alone does not cost the model.
void repair(std::optional<PatternModel>& model) {
    if (!model) return;
    model->typicalLead = clampedLead(model->typicalLead);
    if (!model->isWellFormed()) model.reset();
}

} // namespace

void PatternState::noteActivity(const std::string& activity, Date date, double hour) {
    // Three-hour blocks: hour 14.5 falls in block 4, from 12 to 15.
    const int block = int(hour) / 3;
    if (!lastNoted || lastNoted->activity != activity || lastNoted->block != block ||
        date.secondsSince(lastNoted->date) > episodeGap)
        meaningfulSeen = meaningfulSeen.value_or(0) + 1;
    // Updated on every call, so the gap is measured from the latest sample and not from the start
    // of the episode.
    lastNoted = Noted{activity, block, date};
}

// Settles each open prediction once its horizon and a margin have passed, 440 s in all. A jump
// counts as an onset when its matching note lasted at least 90 s. A jump still without a note
// keeps the prediction open, but only until 1380 s.
void PatternState::resolvePredictions(const std::vector<SurgeNote>& notes, const std::vector<Date>& jumps, Date now) {
    for (Prediction& p : log) {
        if (p.resolved) continue;
        const double age = now.secondsSince(p.date);
        if (age < horizon + resolveAfter) continue;
        bool awaitingNote = false;
        const SurgeNote* onset = nullptr;
        Date onsetDate;
        for (const Date jump : jumps) {
            // The jump must come strictly after the prediction and at most 300 s later, the same
            // window the training label uses.
            if (!(jump > p.date) || jump.secondsSince(p.date) > horizon) continue;
            const auto note = std::find_if(notes.begin(), notes.end(), [&](const SurgeNote& n) {
                return std::abs(n.date.secondsSince(jump)) < noteMatch;
            });
            if (note == notes.end()) {
                // The search goes on, since another jump in the window may already have a note
                // that settles the prediction.
                awaitingNote = true;
            } else if (note->lasted >= sustained) {
                // Shorter surges fall through this test: they neither count as an onset nor keep
                // the prediction waiting.
                onset = &*note;
                onsetDate = jump;
                break;
            }
        }
        if (onset) {
            p.resolved = true;
            p.onset = true;
            p.actualLead = onsetDate.secondsSince(p.date);
            const auto early = onset->earlyUntil(earlyPower);
            // Without early readings actualPower stays unset, though the onset still counts.
            if (!early.empty()) p.actualPower = early.back();
            p.lasted = onset->lasted;
        } else if (!awaitingNote || age >= horizon + waitForNote) {
            // Either no sustained jump followed or a note failed to arrive in time. With an
            // unmatched jump at 200 s, the prediction is still open at age 500 s and closes as no
            // onset at 1380 s.
            p.resolved = true;
            p.onset = false;
        }
    }
}

std::optional<PatternState::Scores> PatternState::recentScores(std::size_t n) const {
    // A prediction counts for the model that made it; without a model, those made by none.
    const auto madeByCurrent = [&](const Prediction& p) {
        return model ? p.model && *p.model == model->report.trained : !p.model;
    };
    std::vector<const Prediction*> scored;
    for (const Prediction& p : log)
        if (p.resolved.value_or(false) && madeByCurrent(p)) scored.push_back(&p);
    // record appends, so erasing from the front keeps the n latest entries.
    if (scored.size() > n) scored.erase(scored.begin(), scored.end() - std::ptrdiff_t(n));
    if (scored.empty()) return std::nullopt;
    Scores s;
    for (const Prediction* p : scored) {
        const double y = p->onset.value_or(false) ? 1 : 0;
        s.model += std::pow(p->probability - y, 2);
        s.baseline += std::pow(p->baseline - y, 2);
    }
    s.count = int(scored.size());
    // Turns the sums into Brier scores, lower being better; the early return above rules out a
    // count of 0.
    s.model /= s.count;
    s.baseline /= s.count;
    return s;
}

// Judges the current model by up to 200 of its own resolved predictions and leaves the stage alone
// below 50. A model in service has to beat its baseline outright, as a tie already takes it out.
void PatternState::updateLifecycle() {
    if (!model) return;
    const auto scores = recentScores(lifecycleScores);
    if (!scores || scores->count < scoredToJudge) return;
    const double m = scores->model, b = scores->baseline;
    if (lifecycle == PatternLifecycle::qualified || lifecycle == PatternLifecycle::active) {
        if (m < b) return;
        if (previous) {
            // The fallback returns as validating, so it has to earn its place again. Its older
            // predictions still in the log count for it, because scores are matched by training
            // date.
            model = std::move(previous);
            // Moving from an optional leaves it engaged, so it has to be cleared explicitly.
            previous.reset();
            lifecycle = PatternLifecycle::validating;
        } else {
            lifecycle = PatternLifecycle::observeOnly;
        }
    } else if (lifecycle == PatternLifecycle::validating) {
        // Promotion needs live scores and the replayed thermal benefit together. With a baseline
        // score of 0.100, a model at 0.099 can qualify, one at 0.103 stays in validation and one
        // at 0.106 drops to observing.
        const auto& r = model->report;
        if (m < b && r.thermalOrigins >= leastThermalOrigins && r.thermalBenefit &&
            *r.thermalBenefit >= leastThermalBenefit)
            lifecycle = PatternLifecycle::qualified;
        else if (m >= 1.05 * b)
            lifecycle = PatternLifecycle::observeOnly;
    }
}

void PatternState::record(Prediction prediction) {
    log.push_back(std::move(prediction));
    // Drops the oldest entries, which bounds both the file and the scoring work.
    if (log.size() > maximumLog) log.erase(log.begin(), log.end() - std::ptrdiff_t(maximumLog));
}

// Returns the first reason that applies, or nothing. The back-off comes ahead of all but the very
// first attempt, so even strong evidence waits for it.
std::optional<std::string> PatternState::retrainReason(const std::vector<WorkloadSample>& samples, Date now) const {
    const bool neverTried = !model && lastAttempt == distantPast;
    if (!neverTried) {
        // A clock set back counts as too soon.
        const double since = now.secondsSince(lastAttempt);
        // After two failures the wait is 72,000 * 4 = 288,000 s.
        if (since < backOffBase * doubling(failures)) return std::nullopt;
    }
    const int seen = episodes(meaningfulSeen, samples);
    if (neverTried) return "first";
    // The evidence needed doubles along with the wait: 300 new episodes at first, 1200 after two
    // failures.
    if (seen - trainedMeaningful >= evidenceBase * doubling(failures)) return "new evidence";
    for (const auto& [activity, count] : PatternModel::activityCounts(samples)) {
        // An activity is new if it had fewer than 20 samples at the last attempt and has reached
        // 20 since.
        const auto trained = trainedCounts.find(activity);
        if (count >= newPatternSamples && (trained == trainedCounts.end() || trained->second < newPatternSamples))
            return "new pattern";
    }
    // Needs a full window of 100 scores. Live scores of 0.09 against 0.10 are a skill of 0.1,
    // which signals deterioration if the report promised 0.25, as 0.1 is below 0.15. The floor on
    // the baseline avoids dividing by 0.
    if (const auto scores = recentScores(deteriorationScores);
        scores && scores->count >= int(deteriorationScores) && model &&
        1 - scores->model / std::max(scores->baseline, 0.000001) < model->report.skill - 0.1)
        return "deterioration";

    std::vector<WorkloadSample> recent;
    std::copy_if(samples.begin(), samples.end(), std::back_inserter(recent),
                 [&](const WorkloadSample& s) { return now.secondsSince(s.date) <= recentSpan; });
    // Too few samples in the week make the shares too noisy to compare.
    if (recent.size() < recentSamples) return std::nullopt;
    auto shares = PatternModel::activityMix(recent);
    for (const auto& [activity, share] : trainedMix) shares.try_emplace(activity, 0.0);
    double distance = 0;
    for (const auto& [activity, share] : shares) {
        const auto trained = trainedMix.find(activity);
        // Half the summed differences is the share of use that moved: from 70/30 to 30/70 the sum
        // is 0.8 and the shift 0.4, above the limit of 0.35.
        distance += std::abs(share - (trained != trainedMix.end() ? trained->second : 0.0));
    }
    // Shares of activities that appear only in the trained mix count from a recent share of 0.
    if (distance / 2 > usageShift) return "usage changed";
    return std::nullopt;
}

void PatternState::adopt(std::optional<PatternModel> candidate, const std::vector<WorkloadSample>& samples, Date now) {
    // Recorded before the candidate is looked at, so a failed attempt also restarts the back-off
    // and resets the evidence.
    lastAttempt = now;
    trainedNotes = int(samples.size());
    trainedMeaningful = episodes(meaningfulSeen, samples);
    trainedMix = PatternModel::activityMix(samples);
    trainedCounts = PatternModel::activityCounts(samples);

    // Training that gave no model leaves an existing model, its stage and the failure count
    // untouched.
    if (!candidate) {
        if (!model) lifecycle = PatternLifecycle::collecting;
        return;
    }
    const bool qualifies = candidate->report.qualifies();
    // An incumbent score in the report decides when present: against 0.100 the candidate needs
    // less than 0.098. Otherwise its skill must be more than 0.01 higher.
    const bool better = model && (candidate->report.incumbentBrier
                                      ? candidate->report.brier < 0.98 * *candidate->report.incumbentBrier
                                      : model->report.skill + 0.01 < candidate->report.skill);
    // Moves the candidate out, so its report must be read before this runs.
    const auto install = [&](PatternLifecycle next) {
        model = std::move(candidate);
        failures = 0;
        lifecycle = next;
    };
    if (!model || better || qualifies) {
        // A proven model in use is only replaced by one that is both better and qualifies.
        if (inUse(lifecycle) && !(model ? qualifies && better : qualifies)) {
            ++failures;
            return;
        }
        // Has to precede install, which overwrites model. Only a qualified or active model becomes
        // the fallback; one still validating is replaced without being kept.
        if (model && qualifies && better &&
            (lifecycle == PatternLifecycle::qualified || lifecycle == PatternLifecycle::active))
            previous = model;
        install(qualifies ? PatternLifecycle::validating : PatternLifecycle::observeOnly);
        return;
    }
    // Reached when the candidate is neither better nor qualified. A model in use keeps its stage;
    // otherwise a second failure in a row lowers the frequency.
    ++failures;
    if (!inUse(lifecycle))
        lifecycle = failures > 1 ? PatternLifecycle::reducedFrequency : PatternLifecycle::observeOnly;
}

PatternState PatternState::load(const std::filesystem::path& folder, Date now) {
    constexpr std::size_t maxFileBytes = 8 << 20; // 2000 predictions and two models: under 1 MB
    const auto file = folder / fileName;
    const auto text = readStoredFile(file, maxFileBytes);
    if (!text) return {};
    auto parsed = json::parseOrDiscarded(*text);
    const auto unreadable = [&] {
        setAsideStoredFile(file, "does not decode");
        return PatternState{};
    };
    if (!parsed.is_object() || !parsed.contains("log") || !parsed["log"].is_array()) return unreadable();
    // The log is read entry by entry, so one damaged prediction costs only itself.
    const json::Json entries = std::move(parsed["log"]);
    // Emptying the log lets the rest of the state decode independently of its entries, which are
    // then added back through record and its size limit.
    parsed["log"] = json::Json::array();
    auto state = json::tryDecode<PatternState>(parsed);
    if (!state) return unreadable();
    for (const auto& entry : entries)
        if (auto p = json::tryDecode<Prediction>(entry); p && !learningFile::isDatedTooFarAhead(p->date, now)) {
            p->lead = clampedLead(p->lead);
            state->record(std::move(*p));
        }

    repair(state->model);
    repair(state->previous);
    // If only the fallback survived the repair, it takes over but must be validated again. With
    // neither model left, any stage other than training goes back to collecting.
    if (!state->model && state->previous) {
        state->model = std::move(state->previous);
        state->previous.reset();
        state->lifecycle = PatternLifecycle::validating;
    } else if (!state->model && state->lifecycle != PatternLifecycle::training) {
        state->lifecycle = PatternLifecycle::collecting;
    }
    return *state;
}

// Failures to encode or write are reported as false instead of thrown; the state in memory is
// unchanged.
bool PatternState::save(const std::filesystem::path& folder) const {
    try {
        saveStoredFile(folder / fileName, json::encode(*this));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace aerlo
