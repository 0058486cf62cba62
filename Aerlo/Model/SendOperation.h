#pragma once

#include "Helper/HelperProtocol.h"
#include "Sensing/TemperatureSource.h"

#include <utility>
#include <vector>

namespace aerlo {

// One control change as it goes to the helper. Performing it answers a text (the helper's error, or the
// client's "Helper unavailable" text) or none when it was done.
struct SendOperation {
    enum class Kind {
        allAuto, // every fan back to macOS
        speeds,  // each listed fan to its speed, in list order, stopping at the first error
        fanAuto, // one fan back to macOS (ends Temperature mode)
        hold,    // the remembered thermal profile, then the target; a refused profile stops there
    };
    struct Hold {
        double target = 0;
        TemperatureSource source = TemperatureSource::overall;
        Responsiveness responsiveness = Responsiveness::automatic;
        double speedLimit = 1;
        bool operator==(const Hold&) const = default;
    };

    Kind kind = Kind::allAuto;
    std::vector<std::pair<int, double>> speeds; // fan id → RPM
    int fan = 0;
    Hold hold;

    bool operator==(const SendOperation&) const = default;

    static SendOperation allFansAuto() { return {}; }
    static SendOperation fanSpeeds(std::vector<std::pair<int, double>> speeds) {
        return {Kind::speeds, std::move(speeds)};
    }
    static SendOperation fanSpeed(int fan, double rpm) { return fanSpeeds({{fan, rpm}}); }
    static SendOperation fanAutomatic(int fan) { return {Kind::fanAuto, {}, fan}; }
    static SendOperation holdTarget(Hold hold) { return {Kind::hold, {}, 0, hold}; }
};

} // namespace aerlo
