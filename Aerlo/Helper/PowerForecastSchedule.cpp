#include "Helper/PowerForecastSchedule.h"

#include <cmath>

namespace aerlo {
namespace {

// Steps are compared with a little slack, so that 0.5 → 0.6 counts as the 0.1 it reads as.
bool movedBy(double from, double to, double step) { return std::abs(to - from) >= step - 1e-9; }

} // namespace

bool PowerForecastSchedule::shouldSend(const std::optional<WorkloadForecast>& present, double now) {
    if (sent_) {
        const auto& last = sent_->forecast;
        if (!present && !last) return false;
        if (present && last && last->activity == present->activity &&
            !movedBy(last->power, present->power, powerStep) &&
            !movedBy(last->confidence, present->confidence, confidenceStep) && now - sent_->at < repeatInterval)
            return false;
    }
    sent_ = Sent{present, now};
    return true;
}

} // namespace aerlo
