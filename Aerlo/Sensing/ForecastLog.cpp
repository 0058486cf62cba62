/*
 * Records forecasts and fills in the power that followed. A pass first feeds and closes the open
 * measurements and only then opens a new one, so a record's average starts with the next pass.
 * Records and measurements are linked by id, because old records drop off the front while their
 * measurement may still be open.
 */
#include "Sensing/ForecastLog.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace aerlo {
namespace {

// Divides by a whole scale instead of multiplying by the step, which keeps decimals short: 3 / 10
// is 0.3, but 3 · 0.1 is 0.30000000000000004. The step must be the inverse of a whole number.
double rounded(double value, double step) {
    const double scale = std::round(1 / step);
    return std::round(value * scale) / scale;
}

std::string utcStamp(Date date) {
    const std::time_t seconds = std::time_t(std::floor(date.unixSeconds()));
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts));
}

} // namespace

void ForecastLog::note(const std::optional<WorkloadForecast>& forecast, bool byModel, bool changed,
                       const std::optional<std::string>& activity, std::optional<double> power, double uptime,
                       Date now) {
    if (power && std::isfinite(*power))
        for (auto& open : measuring_) {
            open.sum += *power;
            ++open.count;
        }
    std::erase_if(measuring_, [&](const Measurement& open) {
        // A measurement opened at uptime 100 closes on the first pass at 160 or later, that pass's
        // power included. Without any power its record keeps no actual value.
        if (uptime - open.start < measuredSpan) return false;
        if (open.count > 0) {
            const auto entry = std::find_if(log_.begin(), log_.end(), [&](const Entry& e) { return e.id == open.id; });
            if (entry != log_.end()) entry->record.actualWatts = rounded(open.sum / open.count, 0.1);
        }
        return true;
    });

    if (!changed || !forecast || !std::isfinite(forecast->power) || !std::isfinite(forecast->confidence)) return;
    const int id = ++nextID_;
    log_.push_back({id,
                    {.time = utcStamp(now),
                     .activity = activity.value_or(forecast->activity),
                     .by = byModel ? "model" : "averages",
                     .predictedWatts = rounded(forecast->power, 0.1),
                     .confidence = rounded(forecast->confidence, 0.01),
                     .actualWatts = std::nullopt}});
    measuring_.push_back({id, uptime, 0, 0});
    while (log_.size() > capacity) log_.pop_front();
}

// nextID_ runs on, so ids are not reused after clearing.
void ForecastLog::clear() {
    log_.clear();
    measuring_.clear();
}

std::vector<SensorReport::Learning::Forecast> ForecastLog::records() const {
    std::vector<SensorReport::Learning::Forecast> records;
    for (const auto& entry : log_) records.push_back(entry.record);
    return records;
}

} // namespace aerlo
