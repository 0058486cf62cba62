#pragma once

#include "Helper/HelperProtocol.h"
#include "Sensing/FanModeIO.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// Waits the given number of seconds; the daemon blocks its queue, tests pass a virtual wait.
using Pause = std::function<void(double seconds)>;

// Puts each fan back under macOS's automatic control: up to `attempts` writes of 0 to its mode key (errors
// ignored), 50 ms apart, each read back. One outcome per fan: `restored` once it reads 0, else `failed` when
// the last read gave another value and `unverified` when it failed or did not decode.
std::vector<RestoreOutcome> restoreAutomatic(FanModeIO& io, const std::vector<int>& fans, int attempts,
                                             const Pause& pause);

// Fans that macOS has not yet confirmed running again, with the time (uptime seconds) of the last attempt.
struct FanRecovery {
    static constexpr double retrySpacing = 30; // seconds between two attempts on one fan

    std::map<int, double> unresolved;

    // Walks both lists together: `restored` drops a fan, any other outcome (re)sets its time.
    void record(const std::vector<RestoreOutcome>& outcomes, const std::vector<int>& fans, double time);
    void forget(int fan) { unresolved.erase(fan); }

    struct Retry {
        std::vector<int> fans;
        std::vector<RestoreOutcome> outcomes;
    };
    // Drops fans that read automatic by themselves, tries again those whose last attempt is at least 30 s old.
    Retry retry(FanModeIO& io, double now, const Pause& pause);

    // "macOS hasn't confirmed control of every fan (fan 1 still manual; fan 3 couldn't be checked). Aerlo
    // keeps trying.", or none when every outcome is `restored`. Without `fans` the outcomes are fans 0, 1, 2…
    static std::optional<std::string> message(const std::vector<RestoreOutcome>& outcomes,
                                              const std::optional<std::vector<int>>& fans = std::nullopt);

    bool operator==(const FanRecovery&) const = default;
};

} // namespace aerlo
