// Evaluation: per source, split the recorded sessions into training, validation and test data, let the fitted
// plants compete with the standard model as it stood at the previous evaluation and with the one promoted
// last, keep the simplest candidate within 2 % of the best as champion, score it, and keep the history of
// standard models that proved themselves.
#include "AdaptiveCooling/ThermalManifest.h"

#include "AdaptiveCooling/ChampionChoice.h"
#include "AdaptiveCooling/ThermalTraces.h"

#include <cmath>
#include <limits>

namespace aerlo {
namespace {

using ThermalPlantFitter::Series;

constexpr std::size_t minimumRun = 30;
// Below either minimum nothing is fitted or scored; the channel then only carries over its earlier
// standing and takes a new snapshot.
constexpr int minimumSessions = 5;
constexpr double minimumHours = 3;

// Each candidate has its own validation and test sessions, because an earlier standard model may
// be judged only on sessions that began after its date.
struct Candidate {
    ThermalPlant::Kind kind;
    ThermalPlant plant;
    int complexity = 0;
    std::vector<Series> validation;
    std::vector<Series> test;
    // Stays infinite when there is nothing to validate on, which keeps the candidate from being
    // chosen.
    double validationError = std::numeric_limits<double>::infinity();
};

std::optional<CoolingModel::Summary> summaryOf(const std::optional<CoolingModel>& model) {
    return model ? model->summary() : std::nullopt;
}

// A model that holds a number JSON cannot carry is never kept, so one bad value cannot stop every later
// manifest from being saved.
bool isStorable(const CoolingModel& model) {
    // The encoded text is thrown away; only whether encoding succeeds matters.
    try {
        json::toJson(model);
        return true;
    } catch (const json::EncodingError&) {
        return false;
    }
}

// A horizon that yields no score is left out, so the result can be shorter than `horizons`.
// Callers pass or compare the expected count to notice this.
std::vector<PlantScore> scoresOf(const ThermalPlant& plant, std::span<const Series> series,
                                 const std::vector<double>& horizons) {
    std::vector<PlantScore> scores;
    for (double horizon : horizons)
        if (auto score = PlantScore::score(plant, series, horizon)) scores.push_back(*score);
    return scores;
}

double roundedToHundredths(double value) { return std::round(value * 100) / 100; }

// Steps 13: is the standard model as it stood at the previous evaluation still better than persistence?
void checkStandardModel(ThermalManifest::Channel& channel, const ThermalManifest::Channel& prior,
                        std::span<const Series> test, const std::vector<double>& horizons) {
    // Without a snapshot from the previous evaluation, or without a summary of it, there is
    // nothing to check and the carried-over standing remains.
    const auto snapshotSummary = summaryOf(prior.snapshot);
    if (!snapshotSummary) return;
    // Only sessions that began after the snapshot was taken count, so it is not judged on data
    // from before it existed.
    const auto recent = ThermalManifest::sessionsAfter(test, prior.snapshotDate);
    channel.legacyScores = scoresOf(ThermalPlant{*snapshotSummary}, recent, horizons);
    const auto promotedSummary = summaryOf(channel.champion0);
    if (PlantScore::qualifies(channel.legacyScores, horizons.size())) {
        // A snapshot with a new summary moves the earlier promoted model back to champion1. With
        // an equal summary the older date stays, so later checks can draw on more sessions.
        if (!(promotedSummary && *promotedSummary == *snapshotSummary)) {
            channel.champion1 = channel.champion0;
            channel.champion0 = prior.snapshot;
            channel.champion0Date = prior.snapshotDate;
        }
        channel.legacyDemoted = false;
        channel.rollback.reset();
    } else if (channel.legacyScores.size() == horizons.size() && PlantScore::clearlyWorse(channel.legacyScores)) {
        // When the snapshot is clearly worse at a full set of horizons, the promoted model is
        // tested on sessions since its own date. If it still qualifies it becomes the rollback;
        // otherwise the standard model is demoted. A result between good and clearly worse changes
        // neither flag.
        if (promotedSummary) {
            const auto since = ThermalManifest::sessionsAfter(test, channel.champion0Date);
            if (PlantScore::qualifies(scoresOf(ThermalPlant{*promotedSummary}, since, horizons), horizons.size()))
                channel.rollback = channel.champion0;
            else
                channel.legacyDemoted = true;
        } else {
            channel.legacyDemoted = true;
        }
    }
}

ThermalManifest::Channel evaluateChannel(TemperatureSource source, std::span<const std::span<const ThermalSample>> runs,
                                         const std::optional<CoolingModel>& model,
                                         const std::optional<ThermalManifest::Channel>& prior, Date now) {
    const auto& horizons = ThermalManifest::horizons(source);
    std::vector<Series> field, benchmark;
    // Sessions recorded during a benchmark are kept apart. They do not count towards the session
    // and hour minimums and later serve for training only.
    for (auto& s : ThermalPlantFitter::series(runs, source)) (s.benchmark ? benchmark : field).push_back(std::move(s));
    const int n = int(field.size());
    double samples = 0;
    for (const auto& s : field) samples += double(s.size());

    ThermalManifest::Channel channel;
    channel.source = int(source);
    channel.sessions = n;
    // Each sample stands for 10 s, so 1080 samples are 3 hours.
    channel.hours = samples * 10 / 3600;
    // Carried over first, so the standing survives an evaluation with too little data;
    // checkStandardModel may change it further down.
    if (prior) {
        channel.legacyDemoted = prior->legacyDemoted;
        channel.rollback = prior->rollback;
        channel.champion0 = prior->champion0;
        channel.champion1 = prior->champion1;
        channel.champion0Date = prior->champion0Date;
    }

    if (n >= minimumSessions && channel.hours >= minimumHours) {
        // Splits by position at 60 and 80 percent: 5 sessions become 3, 1 and 1, and 12 become 7,
        // 2 and 3. With the minimum of five sessions no part is empty.
        const int w = std::max(n * 6 / 10, 1);
        const int x = std::max(n * 8 / 10, w + 1);
        std::vector<Series> training(field.begin(), field.begin() + w);
        training.insert(training.end(), benchmark.begin(), benchmark.end());
        const std::vector<Series> validation(field.begin() + w, field.begin() + x);
        const std::vector<Series> test(field.begin() + x, field.end());

        std::vector<GateB::EventCount> events;
        std::vector<int> steps;
        for (double horizon : horizons) {
            events.push_back(GateB::eventCount(test, horizon));
            // Converts minutes to steps of 10 s: 5 minutes are 30 steps.
            steps.push_back(int(horizon * 60 / 10));
        }
        channel.events = std::move(events);
        // Takes the last horizon as the longest, so the list must not be empty and must end with
        // its largest value. Both fits are validated at this distance.
        const int longest = steps.back();

        std::vector<Candidate> candidates;
        const auto snapshotSummary = prior ? summaryOf(prior->snapshot) : std::nullopt;
        if (snapshotSummary)
            candidates.push_back({ThermalPlant::Kind::legacy, ThermalPlant{*snapshotSummary}, 0,
                                  ThermalManifest::sessionsAfter(validation, prior->snapshotDate),
                                  ThermalManifest::sessionsAfter(test, prior->snapshotDate)});
        // Skipped when its summary equals the snapshot's, since the same model would otherwise
        // compete twice.
        if (const auto promoted = summaryOf(channel.champion0); promoted && !(snapshotSummary && *snapshotSummary == *promoted))
            candidates.push_back({ThermalPlant::Kind::previous, ThermalPlant{*promoted}, 0,
                                  ThermalManifest::sessionsAfter(validation, channel.champion0Date),
                                  ThermalManifest::sessionsAfter(test, channel.champion0Date)});
        if (auto plant = ThermalPlantFitter::fitFirstOrder(training, validation, source, longest))
            candidates.push_back({ThermalPlant::Kind::firstOrder, ThermalPlant{std::move(*plant)}, 1, validation, test});
        if (auto plant = ThermalPlantFitter::fitTwoState(training, validation, source, longest))
            candidates.push_back({ThermalPlant::Kind::twoState, ThermalPlant{std::move(*plant)}, 2, validation, test});

        std::vector<ChampionChoice::Entry> entries;
        for (auto& candidate : candidates) {
            if (!candidate.validation.empty()) {
                double sum = 0;
                // Averages over all horizons, so one horizon without a usable forecast makes the
                // whole error infinite and rules the candidate out.
                for (int step : steps) sum += ThermalPlantFitter::validationError(candidate.plant, candidate.validation, step);
                candidate.validationError = sum / double(steps.size());
            }
            // Records -1 for an error that is not finite. The rounding is for the record only; the
            // choice below uses the exact value.
            channel.candidates[std::string(json::rawValue(candidate.kind))] =
                std::isfinite(candidate.validationError) ? roundedToHundredths(candidate.validationError) : -1;
            // Added for every candidate, even an unvalidated one, so that an index into `entries`
            // is also an index into `candidates`.
            entries.push_back({candidate.validationError, candidate.complexity});
        }
        if (const auto index = ChampionChoice::choose(entries)) {
            const Candidate* chosen = &candidates[*index];
            channel.champion = chosen->kind;
            channel.plant = chosen->plant;
            // Scored on test sessions, which took no part in the fits or the choice above. These
            // scores alone decide between active, notImproving and observeOnly.
            channel.scores = scoresOf(chosen->plant, chosen->test, horizons);
            if (PlantScore::qualifies(channel.scores, horizons.size())) channel.state = ThermalManifest::State::active;
            else if (PlantScore::clearlyWorse(channel.scores)) channel.state = ThermalManifest::State::notImproving;
            else channel.state = ThermalManifest::State::observeOnly;
        }
        // Must follow the building of the candidates, because it can replace champion0, which one
        // of them is made from. It checks the snapshot in `prior`; the new one is taken only
        // below.
        if (prior) checkStandardModel(channel, *prior, test, horizons);
    }

    // Taken even when there was too little data to evaluate, and dated now so that the next
    // evaluation knows which sessions are later. Without a storable model the snapshot stays
    // empty; the prior one is not carried over.
    if (model && isStorable(*model)) {
        channel.snapshot = model;
        channel.snapshotDate = now;
    }
    return channel;
}

} // namespace

// Without a date the result is empty, since no session can be shown to be later. A session
// starting exactly at the date is left out.
std::vector<Series> ThermalManifest::sessionsAfter(std::span<const Series> series, std::optional<Date> date) {
    std::vector<Series> result;
    if (!date) return result;
    for (const auto& s : series)
        if (s.start > date->secondsSinceReference) result.push_back(s);
    return result;
}

ThermalManifest ThermalManifest::evaluate(std::span<const ThermalSample> samples,
                                          const std::vector<CoolingModel>& models,
                                          const std::optional<ThermalManifest>& previous, Date now) {
    const auto runs = ThermalTraces::runs(samples, minimumRun);
    ThermalManifest manifest;
    for (TemperatureSource source : allTemperatureSources) {
        std::optional<CoolingModel> model;
        // The first model for the source wins if there are several.
        for (const auto& m : models)
            if (m.source == int(source)) {
                model = m;
                break;
            }
        const auto prior = previous ? previous->channel(source) : std::nullopt;
        // Every source gets a channel, even one without a model or an earlier record.
        manifest.channels.push_back(evaluateChannel(source, runs, model, prior, now));
    }
    manifest.evaluated = now;
    return manifest;
}

} // namespace aerlo
