/*
 * Measures how well a plant forecasts compared with assuming the temperature stays put, and turns
 * finished scores into verdicts. One shared walk picks the origins, so scoring and plain event
 * counting look at the same instants. Errors at events are summed per series; those sums give the
 * pooled skill and feed a bootstrap that redraws whole series. The bootstrap's seed comes from the
 * data, so equal input gives an equal score.
 */
#include "AdaptiveCooling/PlantScore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace aerlo {
namespace {

constexpr std::size_t originSpacing = 30;
constexpr double eventThreshold = 1;
constexpr int minimumOrigins = 10;
constexpr int minimumEvents = 10;
constexpr std::size_t minimumSessions = 2;
constexpr int resamples = 200;
constexpr double skillFloor = 0.15;

// Whole 10-second steps, any fraction cut off: 5 minutes give 30, and a horizon under 10 seconds
// gives 0, which score refuses.
int steps(double horizonMinutes) { return int(horizonMinutes * 60 / 10); }

// The origins of a series at a horizon of `n` steps.
template <class F> void forEachOrigin(const ThermalPlantFitter::Series& s, int n, F&& f) {
    const std::size_t size = s.size();
    // Leaving here also keeps the unsigned subtraction below from wrapping. With 91 samples and n
    // = 30 the origins are 30 and 60, as o must stay under 61 for o + n to be a valid index.
    if (n < 0 || size <= std::size_t(n) + 30) return;
    for (std::size_t o = originSpacing; o < size - std::size_t(n); o += originSpacing) f(o);
}

class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

} // namespace

std::optional<PlantScore> PlantScore::score(const ThermalPlant& plant,
                                            std::span<const ThermalPlantFitter::Series> series,
                                            double horizonMinutes) {
    const int n = steps(horizonMinutes);
    if (n < 1) return std::nullopt;
    double plantSum = 0, persistenceSum = 0;
    int origins = 0;
    std::vector<SessionTotals> sessions;
    std::vector<double> riseErrors;
    for (const auto& s : series) {
        SessionTotals totals;
        forEachOrigin(s, n, [&](std::size_t o) {
            const double forecast = s.forecast(plant, o, n);
            // A forecast that is not finite drops the origin from both sums, so plant and
            // persistence are compared on the same origins.
            if (!std::isfinite(forecast)) return;
            const double actual = s.temps[o + std::size_t(n)];
            const double start = s.temps[o];
            const double plantError = std::abs(forecast - actual);
            const double persistenceError = std::abs(actual - start);
            ++origins;
            plantSum += plantError;
            persistenceSum += persistenceError;
            // Smaller moves count in the mean errors but stop here, reaching neither the skill nor
            // the tail error.
            if (persistenceError < eventThreshold) return;
            totals.plant += plantError;
            totals.persistence += persistenceError;
            ++totals.events;
            // A rise that was over-forecast enters as 0 instead of being left out, so the
            // percentile covers all scored rises.
            if (actual - start > 0) riseErrors.push_back(std::max(actual - forecast, 0.0));
        });
        if (totals.events > 0) sessions.push_back(totals);
    }
    int events = 0;
    for (const auto& s : sessions) events += s.events;
    if (sessions.size() < minimumSessions || origins < minimumOrigins || events < minimumEvents) return std::nullopt;

    SplitMix64 generator{std::uint64_t(events)};
    std::vector<double> skills;
    skills.reserve(resamples);
    std::vector<SessionTotals> drawn(sessions.size());
    for (int r = 0; r < resamples; ++r) {
        // Sessions are drawn with replacement, so one can appear twice and another not at all,
        // while the errors within a session stay together.
        for (auto& d : drawn) d = sessions[generator.next() % sessions.size()];
        skills.push_back(pooledSkill(drawn));
    }
    std::sort(skills.begin(), skills.end());

    PlantScore result;
    result.horizon = horizonMinutes;
    result.plantError = plantSum / origins;
    result.persistenceError = persistenceSum / origins;
    result.skill = pooledSkill(sessions);
    // Index 20 of the 200 sorted values marks the 10th percentile, so it has to move if resamples
    // changes.
    result.skillLow = skills[20];
    result.origins = origins;
    result.events = events;
    result.sessions = int(sessions.size());
    if (!riseErrors.empty()) {
        std::sort(riseErrors.begin(), riseErrors.end());
        const std::size_t m = riseErrors.size();
        // For 10 rises, 0.9 × 9 = 8.1 is cut to index 8, the second largest error; a single rise
        // gives index 0.
        result.tailError = riseErrors[std::min(std::size_t(0.9 * double(m - 1)), m - 1)];
    }
    return result;
}

// Adds up the errors before dividing, so sessions with more or larger moves weigh more. Plant 15
// against persistence 20 over 10 events gives 1 − 15/20 = 0.25.
double PlantScore::pooledSkill(std::span<const SessionTotals> sessions) {
    if (sessions.empty()) return 0;
    double plant = 0, persistence = 0;
    int events = 0;
    for (const auto& s : sessions) {
        plant += s.plant;
        persistence += s.persistence;
        events += s.events;
    }
    const double k = std::max(events, 1);
    if (persistence / k >= skillFloor) return 1 - plant / persistence;
    // The temperature hardly moved even at its events: only the sign of the difference counts.
    const double d = (persistence - plant) / k;
    // A gain of at least 0.05 °C per event earns 0.1, just the minimum skill in qualifies; a
    // smaller gain gives 0 and a loss −1.
    if (d >= 0.05) return 0.1;
    return d >= 0 ? 0 : -1;
}

bool PlantScore::qualifies(std::span<const PlantScore> scores, std::size_t expected) {
    // An empty list would pass all_of, and a horizon that score returned nothing for must count as
    // a failure.
    if (expected < 1 || scores.size() != expected) return false;
    return std::all_of(scores.begin(), scores.end(), [](const PlantScore& s) {
        if (!(s.skill >= 0.1 && s.skillLow > 0)) return false;
        const bool shortHorizon = s.horizon <= 5;
        const double errorLimit = shortHorizon ? 2 : 3;
        const double tailLimit = shortHorizon ? 3 : 4.5;
        return s.plantError <= errorLimit && (!s.tailError || *s.tailError <= tailLimit);
    });
}

bool PlantScore::clearlyWorse(std::span<const PlantScore> scores) {
    return !scores.empty() && std::all_of(scores.begin(), scores.end(), [](const PlantScore& s) {
        // Skill −0.1 with low −0.15 mirrors to −0.05 and counts as worse; with low −0.3 it mirrors
        // to +0.1, too uncertain to call.
        return s.skill < 0 && s.skillLow < 0 && s.skill + (s.skill - s.skillLow) < 0;
    });
}

// Needs no forecast, so it can count more events than a score, which skips origins whose forecast
// is not finite.
GateB::EventCount GateB::eventCount(std::span<const ThermalPlantFitter::Series> series, double horizonMinutes) {
    const int n = steps(horizonMinutes);
    EventCount count{horizonMinutes, 0, 0};
    for (const auto& s : series) {
        int events = 0;
        forEachOrigin(s, n, [&](std::size_t o) {
            if (std::abs(s.temps[o + std::size_t(n)] - s.temps[o]) >= eventThreshold) ++events;
        });
        count.events += events;
        count.sessions += events > 0 ? 1 : 0;
    }
    return count;
}

} // namespace aerlo
