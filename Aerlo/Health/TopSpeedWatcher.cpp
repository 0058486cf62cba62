#include "Health/TopSpeedWatcher.h"

#include <algorithm>

namespace aerlo {

namespace {
constexpr double window = 8;        // seconds of readings judged for steadiness
constexpr double holdTime = 20;     // seconds at the top before a speed counts
constexpr double notingPeriod = 60; // seconds between observations of one fan
constexpr double steadiness = 0.02; // largest spread of the readings, relative to their mean
constexpr size_t fewestReadings = 3;
} // namespace

std::optional<double> TopSpeedWatcher::observeFan(int id, double actual, double minimum, double maximum,
                                                  double target, double now) {
    if (!(target >= maximum - 1 && actual > minimum)) {
        since.erase(id);
        samples.erase(id);
        return std::nullopt;
    }
    const double heldSince = since.try_emplace(id, now).first->second;
    auto& readings = samples[id];
    readings.push_back({now, actual});
    std::erase_if(readings, [&](const Reading& reading) { return reading.time < now - window; });

    if (now - heldSince < holdTime || readings.size() < fewestReadings) return std::nullopt;
    if (auto last = lastNoted.find(id); last != lastNoted.end() && now - last->second < notingPeriod)
        return std::nullopt;

    double sum = 0, lowest = readings.front().rpm, highest = readings.front().rpm;
    for (const auto& reading : readings) {
        sum += reading.rpm;
        lowest = std::min(lowest, reading.rpm);
        highest = std::max(highest, reading.rpm);
    }
    const double mean = sum / double(readings.size());
    if (!(mean > 0) || (highest - lowest) / mean > steadiness) return std::nullopt;
    lastNoted[id] = now;
    return mean;
}

} // namespace aerlo
