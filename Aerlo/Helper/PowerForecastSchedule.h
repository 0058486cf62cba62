#pragma once

#include "Workloads/WorkloadForecast.h"

#include <optional>

namespace aerlo {

// When the app's workload forecast goes to the helper: first of all once, even with no forecast (zeros), so
// the helper drops whatever an earlier run left; then when a forecast is new, names another activity, has
// moved by at least 2 W or 0.1 of confidence since it was last sent, or was last sent at least 5 s ago; when
// it ends, zeros go out once. The daemon forgets a forecast 15 s after it arrives, so a standing one is repeated.
class PowerForecastSchedule {
public:
    static constexpr double powerStep = 2;        // W
    static constexpr double confidenceStep = 0.1;
    static constexpr double repeatInterval = 5;   // s

    // Whether `present` must be sent now (none: zeros); when it must, it counts as sent from `now` (uptime, s).
    bool shouldSend(const std::optional<WorkloadForecast>& present, double now);
    // Nothing counts as sent any more, so the next call sends whatever stands (as when a benchmark changes
    // which features are in force).
    void reset() { sent_.reset(); }
    // The forecast last sent; none when nothing or zeros went out last.
    std::optional<WorkloadForecast> sentForecast() const { return sent_ ? sent_->forecast : std::nullopt; }

private:
    struct Sent {
        std::optional<WorkloadForecast> forecast;
        double at = 0;
    };
    std::optional<Sent> sent_;
};

} // namespace aerlo
