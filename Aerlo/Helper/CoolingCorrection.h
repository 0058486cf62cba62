#pragma once

#include "Platform/JsonCoding.h"

#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

// A short-lived offset that the app's adaptive cooling lays on top of the standard Temperature-mode level.
struct CoolingCorrection {
    // The daemon keeps a correction at most this long, and never applies more than this much of it.
    static constexpr double longestLifetime = 120;
    static constexpr double largestAuthority = 0.4;

    double delta = 0;             // fan-level offset, a share of each fan's range; negative lowers the fans
    double lifetime = 0;          // seconds it stays valid after it arrives
    bool allowsReduction = false; // whether a negative delta may be applied
    double authority = 0;         // the largest size of delta that may be applied
    std::string reason;           // reported as the telemetry's correction reason while it acts
    std::optional<int> source;    // index of the source it was planned for
    std::optional<double> target; // target (°C) it was planned for

    bool operator==(const CoolingCorrection&) const = default;

    // The correction sent as `data`, or none when it does not decode or a number in it is not finite.
    static std::optional<CoolingCorrection> fromData(std::string_view data);

    // Whether the daemon keeps it while holding `heldTarget` for the source with index `heldSource`.
    bool appliesTo(int heldSource, double heldTarget) const;

    // The offset it asks for: `delta` within ±`authority` (itself at most `largestAuthority`), and nothing
    // below zero unless it allows reductions.
    double wanted() const;

    template <class C> friend void describe(C& c, CoolingCorrection& v) {
        c("delta", v.delta);
        c("lifetime", v.lifetime);
        c("allowsReduction", v.allowsReduction);
        c("authority", v.authority);
        c("reason", v.reason);
        c("source", v.source);
        c("target", v.target);
    }
};

// The correction the control step lays on top of the main controller's level. A plain value: the daemon keeps
// one, the correction planner steps copies of it in simulation.
struct CoolingAssist {
    // At most this share of the fan range per second, so a correction never jolts the fans.
    static constexpr double slewPerSecond = 0.015;

    double appliedDelta = 0;

    // The level to drive after `dt` seconds: the main controller's `reference` plus the correction slewed toward
    // `wanted`. A reduction never goes below the feedback-only `floor` and is dropped when the floor is not below
    // the reference; the level stays within 0 and the larger of the speed limit and the reference.
    double apply(double wanted, double reference, std::optional<double> floor, double speedLimit, double dt);
};

} // namespace aerlo
