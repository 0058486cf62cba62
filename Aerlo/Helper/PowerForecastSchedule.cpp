#include "Helper/PowerForecastSchedule.h"

#include <cmath>

namespace aerlo {
namespace {

// Steps are compared with a little slack, so that 0.5 → 0.6 counts as the 0.1 it reads as.
bool movedBy(double from, double to, double step) { return std::abs(to - from) >= step - 1e-9; }

} // namespace

bool PowerForecastSchedule::shouldSend(const std::optional<WorkloadForecast>& present, double now) {
    if (!present) {
        if (!sent_) return false;
        sent_.reset();
        return true;
    }
    const bool due = !sent_ || sent_->forecast.activity != present->activity ||
                     movedBy(sent_->forecast.power, present->power, powerStep) ||
                     movedBy(sent_->forecast.confidence, present->confidence, confidenceStep) ||
                     now - sent_->at >= repeatInterval;
    if (due) sent_ = Sent{*present, now};
    return due;
}

} // namespace aerlo
