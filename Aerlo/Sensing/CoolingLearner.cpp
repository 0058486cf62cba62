/*
 * Turns a stream of sampling passes into learning windows for the per-source cooling models. Each
 * pass with a fan level adds points to rolling 30 s histories; when a window is due, the sources
 * share its fan and power means, while slope and mean temperature are taken per source. The
 * reading a model returns is kept so that a later window can be compared with it. Passes must come
 * in uptime order, since a step back discards the short-term state.
 */
#include "Sensing/CoolingLearner.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

constexpr double historySpan = 30;    // seconds of points kept
constexpr double windowInterval = 6;  // shortest time between learning windows
constexpr double windowSpan = 24;     // oldest fan point a window needs
constexpr std::size_t windowPoints = 4;

void dropOlderThan(std::vector<CoolingLearner::Point>& points, double oldest) {
    std::erase_if(points, [&](const auto& point) { return point.time < oldest; });
}

// The list must not be empty, as zero divided by zero would give NaN; callers check the count
// first.
double mean(const std::vector<CoolingLearner::Point>& points) {
    double sum = 0;
    for (const auto& point : points) sum += point.value;
    return sum / static_cast<double>(points.size());
}

// Least-squares slope of value over time, per second; none when the times do not vary.
std::optional<double> slopeOf(const std::vector<CoolingLearner::Point>& points) {
    double meanTime = 0;
    for (const auto& point : points) meanTime += point.time;
    meanTime /= static_cast<double>(points.size());
    const double meanValue = mean(points);
    double covariance = 0;
    double variance = 0;
    for (const auto& point : points) {
        covariance += (point.time - meanTime) * (point.value - meanValue);
        variance += (point.time - meanTime) * (point.time - meanTime);
    }
    if (variance <= 0) return std::nullopt;
    return covariance / variance;
}

} // namespace

void CoolingLearner::ingest(const std::map<TemperatureSource, double>& temperatures, std::optional<double> fanLevel,
                            std::optional<double> power, bool fansSetByAerlo, double uptime,
                            std::optional<double> wallClock) {
    // Leaving before lastSeen_ moves makes a long run of passes without a fan level count as a
    // pause once the level returns.
    if (!fanLevel) return;

    // A pause, a clock going backwards or a sleep (the wall clock moves on, the uptime does not) breaks the
    // windows apart; the models stay.
    if (lastSeen_) {
        const double elapsed = uptime - lastSeen_->uptime;
        // With either wall clock missing the two spans are equal, so only the uptime decides. With
        // both, 2 s of uptime against 3600 s of wall time differ by 3598 s, and the windows are
        // cleared.
        const double wallElapsed = wallClock && lastSeen_->wall ? *wallClock - *lastSeen_->wall : elapsed;
        if (elapsed < 0 || elapsed > historySpan || std::abs(wallElapsed - elapsed) > 10) forgetShortTerm();
    }
    lastSeen_ = Clocks{uptime, wallClock};

    for (const auto& [source, celsius] : temperatures)
        if (std::isfinite(celsius)) history_[source].push_back({uptime, celsius});
    if (std::isfinite(*fanLevel)) fanHistory_.push_back({uptime, *fanLevel});
    if (power && std::isfinite(*power)) powerHistory_.push_back({uptime, *power});

    const double oldest = uptime - historySpan;
    for (auto& [source, points] : history_) dropOlderThan(points, oldest);
    dropOlderThan(fanHistory_, oldest);
    dropOlderThan(powerHistory_, oldest);

    const bool intervalPassed = !lastSample_ || uptime - *lastSample_ >= windowInterval;
    // At even spacing, 10 s is the widest that still fits four points into the 30 s kept.
    const bool enoughPoints = fanHistory_.size() >= windowPoints && uptime - fanHistory_.front().time >= windowSpan;
    if (!intervalPassed || !enoughPoints) return;

    lastSample_ = uptime;
    const double windowFan = mean(fanHistory_);
    const std::optional<double> windowPower =
        powerHistory_.empty() ? std::nullopt : std::optional<double>(mean(powerHistory_));
    for (const auto& [source, points] : history_)
        if (points.size() >= windowPoints)
            learnFromWindow(source, points, windowFan, windowPower, fansSetByAerlo, uptime);
}

void CoolingLearner::learnFromWindow(TemperatureSource source, const std::vector<Point>& points, double fanLevel,
                                     std::optional<double> power, bool fansSetByAerlo, double uptime) {
    const auto slope = slopeOf(points);
    if (!slope) return;

    // The regression pairs this window with the newest one at least a look-back old.
    const double lookBack = CoolingModel::lookBack(source);
    auto& recent = readings_[source];
    std::erase_if(recent, [&](const auto& timed) { return timed.time < uptime - 1.5 * lookBack; });
    std::optional<CoolingModel::Reading> previous;
    // Readings lie in time order, so the last match is the newest. With a look-back of 120 s at
    // uptime 1000, those before 820 are gone and the latest at or before 880 is taken.
    for (const auto& timed : recent)
        if (timed.time <= uptime - lookBack) previous = timed.reading;

    // Counted before the update, because try_emplace may add a model even when the window is then
    // refused.
    ++revision_;
    auto& model = models_.try_emplace(source, source).first->second;
    if (auto reading = model.update(*slope * 60, mean(points), fanLevel, power, fansSetByAerlo, previous))
        recent.push_back({uptime, *reading});
}

void CoolingLearner::adopt(const std::vector<CoolingModel>& models) {
    ++revision_;
    // An existing model is never replaced, and of two models for one source the first wins.
    for (const auto& model : models)
        if (const auto source = temperatureSourceFromIndex(model.source)) models_.try_emplace(*source, model);
}

void CoolingLearner::reset() {
    ++revision_;
    models_.clear();
    history_.clear();
    readings_.clear();
    lastSeen_.reset();
}

void CoolingLearner::forgetShortTerm() {
    history_.clear();
    fanHistory_.clear();
    powerHistory_.clear();
    readings_.clear();
    // Without this, the interval test would compare against a time from before the break, which
    // may lie ahead of a clock that went back.
    lastSample_.reset();
}

} // namespace aerlo
