#pragma once

#include "Sensing/Fan.h"

#include <optional>
#include <vector>

namespace aerlo {

class UserDefaults;
namespace json {
class Writer;
class Reader;
} // namespace json

// How well Temperature mode held its target and what it cost in fan, with and without learned cooling.
struct HoldPerformance {
    // One interval between two refresh passes while a target is held.
    struct Sample {
        double seconds = 0;     // since the previous pass, on the monotonic clock
        double fan = 0;         // mean fan level, 0 (every fan at its minimum) … 1 (at its maximum)
        double temperature = 0; // the held source, °C
        double target = 0;      // °C
        bool unreachable = false; // the helper reports the target out of reach

        // Only short intervals with a finite reading and fan level count: a longer one is a stopped refresh.
        bool isValid() const;
    };

    struct Tally {
        double minutes = 0;
        double overMinutes = 0;       // more than 0.5 °C above the target
        double overDegreeMinutes = 0; // excess over target + 0.5 °C, integrated
        double fanMinutes = 0;        // mean fan level, integrated
        double fanChanges = 0;        // moves of more than 0.05 from the settled level
        double fanTravel = 0;         // sum of sample-to-sample fan level changes
        // Not stored: the first sample after a launch counts no travel and no change.
        std::optional<double> lastFan;
        std::optional<double> settledFan;

        bool operator==(const Tally&) const = default;

        // Adds a valid sample; an invalid one changes nothing. Returns whether it was added.
        bool add(const Sample& sample);
    };

    Tally adaptive; // learned cooling in use for the held source
    Tally standard; // every other tallied minute

    bool operator==(const HoldPerformance&) const = default;

    // The mean of each fan's place in its range (each within 0…1); not finite without fans or when a fan's
    // range is empty.
    static double fanLevel(const std::vector<Fan>& fans);

    // The empty record when nothing is stored under "holdPerformance" or it does not decode.
    static HoldPerformance load(const UserDefaults& defaults);
    // Leaves the stored value when the record cannot be encoded.
    static void save(UserDefaults& defaults, const HoldPerformance& performance);
    static void remove(UserDefaults& defaults);
};

void encode(json::Writer& writer, const HoldPerformance::Tally& tally);
void decode(const json::Reader& reader, HoldPerformance::Tally& tally);
template <class Coder> void describe(Coder& c, HoldPerformance& p) {
    c("adaptive", p.adaptive);
    c("standard", p.standard);
}

} // namespace aerlo
