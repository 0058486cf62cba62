#pragma once

#include "Platform/Clock.h"
#include "Sensing/SensorReport.h"
#include "Workloads/WorkloadForecast.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// The last forecasts made when the activity changed, each with the power actually drawn in the minute after it,
// for the diagnostic report: how well the averages foresee a new activity.
class ForecastLog {
public:
    static constexpr std::size_t capacity = 30;
    static constexpr double measuredSpan = 60; // s of power that a record's outcome averages

    // One sampling pass: `power` joins the open measurements, those a minute old close, and a new activity
    // (`changed`) with a forecast in force opens a record, "by" a trained model or the activities' averages.
    // `activity` is the reader's; the forecast's own names the record when there is none.
    void note(const std::optional<WorkloadForecast>& forecast, bool byModel, bool changed,
              const std::optional<std::string>& activity, std::optional<double> power, double uptime, Date now);

    // Forgets every record and open measurement, as a usage reset forgets the activities they name.
    void clear();

    // Oldest first, without their ids.
    std::vector<SensorReport::Learning::Forecast> records() const;

private:
    struct Entry {
        int id = 0;
        SensorReport::Learning::Forecast record;
    };
    struct Measurement {
        int id = 0;
        double start = 0;
        double sum = 0;
        int count = 0;
    };

    std::deque<Entry> log_;
    std::vector<Measurement> measuring_;
    int nextID_ = 0;
};

} // namespace aerlo
