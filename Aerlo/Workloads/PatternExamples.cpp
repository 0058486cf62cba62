// The material of the pattern model: the feature vector of a moment, labelled examples from the workload
// samples and the surge notes, the context keys of the baselines and the statistics that decide retraining.
#include "Workloads/PatternModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aerlo {
namespace {

constexpr double settleAfterMoment = 1320; // s: a moment's jump has a finished note by then
constexpr double afterJump = 900;          // s in which a moment still at high power belongs to the jump
constexpr double highPower = 20;           // W
constexpr double hour = 3600;              // s
constexpr double day = 86400;              // s
constexpr double justStarted = 60;         // s

// Flattens large values while keeping 0 at 0: 100 becomes about 4.6.
double lnOnePlus(double x) { return std::log(1 + x); }

// Three-hour blocks by truncation: 14.5 gives 14 / 3 = 4, the block from 12 to 15.
int block(double hourOfDay) { return int(hourOfDay) / 3; }

void sortByDate(std::vector<WorkloadSample>& samples) {
    std::stable_sort(samples.begin(), samples.end(),
                     [](const WorkloadSample& a, const WorkloadSample& b) { return a.date < b.date; });
}

// The jump's power about 20 s in, or its power before when nothing was recorded after it.
double onsetPower(const SurgeNote& note) {
    const auto early = note.earlyUntil(20);
    return early.empty() ? note.before : early.back();
}

} // namespace

// The order of the 13 values is a contract: contextKey() reads positions 0 and 1 as the time of
// day, 2 as the weekday flag and 10 as the jumps of the last hour. Inserting a value before those
// would silently change the keys.
std::vector<double> PatternModel::featureVector(const WorkloadFeatures& f, Date moment,
                                                const std::vector<Date>& jumps) {
    int lastHour = 0;
    std::optional<double> sinceLatest;
    for (const Date jump : jumps) {
        // Jumps at or after the moment are left out, so an example from the past does not see what
        // it should predict.
        if (!(jump < moment)) continue;
        const double since = moment.secondsSince(jump);
        if (since <= hour) ++lastHour;
        if (!sinceLatest || since < *sinceLatest) sinceLatest = since;
    }
    // As a point on a circle, 23:00 and 01:00 lie close together; 6:00 gives sine 1 and cosine 0.
    const double angle = 2 * std::numbers::pi * f.hour / 24;
    return {std::sin(angle),
            std::cos(angle),
            f.weekday == 1 || f.weekday == 7 ? 1.0 : 0.0,
            f.pluggedIn,
            f.display,
            lnOnePlus(f.recentPower),
            lnOnePlus(f.sustainedPower),
            f.cores,
            lnOnePlus(f.sinceStart),
            f.sinceStart < justStarted ? 1.0 : 0.0,
            double(lastHour),
            lnOnePlus(std::min(day, sinceLatest.value_or(day))),
            f.second == "none" ? 0.0 : 1.0};
}

// Turns samples into examples in date order, labelled with the first sustained jump that follows
// within the horizon. All jumps feed the features, but only those lasting at least `sustained` can
// be a label.
std::vector<PatternExample> PatternModel::makeExamples(std::vector<WorkloadSample> samples,
                                                       const std::vector<SurgeNote>& notes, Date now) {
    std::vector<Date> jumps;
    std::vector<const SurgeNote*> sustainedNotes;
    for (const SurgeNote& note : notes) {
        jumps.push_back(note.date);
        // Points into `notes`, which outlives the list.
        if (note.lasted >= sustained) sustainedNotes.push_back(&note);
    }
    // The search for the latest jump below needs this order, and the search for the onset needs
    // the sustained notes sorted, so that the first match is the earliest.
    std::sort(jumps.begin(), jumps.end());
    std::stable_sort(sustainedNotes.begin(), sustainedNotes.end(),
                     [](const SurgeNote* a, const SurgeNote* b) { return a->date < b->date; });
    sortByDate(samples);

    std::vector<PatternExample> examples;
    int session = 0;
    std::optional<std::pair<Date, std::string>> previous;
    for (const WorkloadSample& sample : samples) {
        const Date t = sample.date.addingSeconds(-60);
        // With t 60 s before the sample's date, a sample has to be at least 1260 s old to be used.
        if (now.secondsSince(t) < settleAfterMoment) continue;
        // The first jump after t, so the one before it is the latest at or before t. If that was
        // 600 s ago, a sample at 25 W is skipped and one at 12 W stays.
        const auto after = std::upper_bound(jumps.begin(), jumps.end(), t);
        if (after != jumps.begin() && t.secondsSince(*std::prev(after)) < afterJump &&
            sample.features.recentPower >= highPower)
            continue;

        const std::string& activity = sample.features.activity;
        // Compared with the last sample that was kept, since skipped ones do not reach this line.
        // The numbers start at 0 and never fall.
        if (previous && (previous->second != activity || t.secondsSince(previous->first) > sessionGap)) ++session;
        previous.emplace(t, activity);

        PatternExample example{t, session, activity, featureVector(sample.features, t, jumps)};
        // A jump exactly at t is not an onset, one exactly at the horizon is. Without a match the
        // example keeps its default label.
        const auto onset = std::find_if(sustainedNotes.begin(), sustainedNotes.end(), [&](const SurgeNote* note) {
            return note->date > t && note->date.secondsSince(t) <= horizon;
        });
        if (onset != sustainedNotes.end()) {
            example.onset = true;
            example.lead = (*onset)->date.secondsSince(t);
            example.power = onsetPower(**onset);
            example.onsetDate = (*onset)->date;
        }
        examples.push_back(std::move(example));
    }
    return examples;
}

std::string PatternModel::contextKey(const std::string& kind, const std::string& activity,
                                     const std::vector<double>& features) {
    if (kind == "app") return activity;
    if (kind == "time" && features.size() >= 3) {
        // Recovers the time of day from its sine and cosine. atan2 gives negative angles for the
        // second half of the day, hence the full turn added below.
        double angle = std::atan2(features[0], features[1]);
        if (angle < 0) angle += 2 * std::numbers::pi;
        // Six blocks of four hours: 14:00 is 14 / 24 * 6 = 3.5, so block 3, or "3w" with the
        // weekday flag set. The cap at 5 catches an angle that rounds up to a full turn.
        const int fourHours = std::min(int(std::floor(angle / (2 * std::numbers::pi) * 6)), 5);
        return std::to_string(fourHours) + (features[2] > 0 ? "w" : "");
    }
    if (kind == "recent" && features.size() >= 11) return features[10] > 0 ? "recent" : "quiet";
    // Also the answer for a known kind whose feature vector is too short.
    return "all";
}

// Counts the first sample and each one that differs from its direct predecessor in activity or
// three-hour block, or follows after a long gap. The same app at 14:50 and 15:10 counts twice, as
// blocks 4 and 5.
int PatternModel::countMeaningful(std::vector<WorkloadSample> samples) {
    sortByDate(samples);
    int count = 0;
    const WorkloadSample* previous = nullptr;
    for (const WorkloadSample& sample : samples) {
        if (!previous || previous->features.activity != sample.features.activity ||
            block(previous->features.hour) != block(sample.features.hour) ||
            sample.date.secondsSince(previous->date) > sessionGap)
            ++count;
        // Moves on for uncounted samples too, so a long steady run with short gaps adds nothing.
        previous = &sample;
    }
    return count;
}

std::map<std::string, int> PatternModel::activityCounts(const std::vector<WorkloadSample>& samples) {
    std::map<std::string, int> counts;
    for (const WorkloadSample& sample : samples) ++counts[sample.features.activity];
    return counts;
}

// Shares of the whole that add up to 1: two samples of one activity and one of another give 2/3
// and 1/3. No samples give an empty map.
std::map<std::string, double> PatternModel::activityMix(const std::vector<WorkloadSample>& samples) {
    std::map<std::string, double> mix;
    for (const auto& [activity, count] : activityCounts(samples))
        mix[activity] = double(count) / double(std::max<std::size_t>(samples.size(), 1));
    return mix;
}

} // namespace aerlo
