#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace aerlo {

// Notices fans held steadily at their top speed: after 20 s at the top, with the last 8 s of readings
// within 2 % of each other, it reports the mean speed, at most once a minute per fan. Lives as long as the
// app model and is never stored, so a fan must be held for 20 s after launch before it counts.
struct TopSpeedWatcher {
    struct Reading {
        double time;
        double rpm;
        bool operator==(const Reading&) const = default;
    };
    // (fan index, RPM)
    using Observation = std::pair<int, double>;

    std::map<int, double> since;                 // uptime when the fan was first seen held at its top
    std::map<int, std::vector<Reading>> samples; // readings of the last 8 s while held at its top
    std::map<int, double> lastNoted;             // uptime of the fan's last observation

    // One pass over the current fans (anything with id, actual, minimum, maximum and target speeds) at
    // `now`, the system uptime in seconds.
    template <class Fans> std::vector<Observation> observe(const Fans& fans, double now) {
        std::vector<Observation> observations;
        for (const auto& fan : fans)
            if (auto rpm = observeFan(fan.id, fan.actual, fan.minimum, fan.maximum, fan.target, now))
                observations.emplace_back(fan.id, *rpm);
        return observations;
    }

private:
    std::optional<double> observeFan(int id, double actual, double minimum, double maximum, double target,
                                     double now);
};

} // namespace aerlo
