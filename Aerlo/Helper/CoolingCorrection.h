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

} // namespace aerlo
