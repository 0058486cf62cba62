#pragma once

#include <optional>

namespace aerlo {

// A spacing on the monotonic clock (system uptime, s), so setting the wall clock back or ahead neither
// stalls a job nor lets it run early.
class Throttle {
public:
    explicit Throttle(double interval) : interval_(interval) {}

    // Whether `interval` s have gone by since the last pass (always before the first); when so, the
    // spacing starts again from `now`.
    bool pass(double now) {
        if (last_ && now - *last_ < interval_) return false;
        last_ = now;
        return true;
    }
    // As if it had just passed at `now`.
    void restart(double now) { last_ = now; }
    // The next ask passes.
    void open() { last_.reset(); }

private:
    double interval_;
    std::optional<double> last_;
};

} // namespace aerlo
