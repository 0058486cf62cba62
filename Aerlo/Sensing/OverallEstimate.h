#pragma once

#include "Sensing/ThermalRegion.h"

#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// One result of the Overall estimator: the blended temperature with how far to trust it, and the power
// figures and per-region contributions it was made from.
struct OverallEstimate {
    enum class Confidence { low, medium, high };

    struct Contribution {
        ThermalRegion region = ThermalRegion::battery;
        double current = 0;  // this pass's robust region temperature, °C
        double filtered = 0; // after the region's low-pass filter, °C
        double share = 0;    // fraction of the estimate; the shares add up to 1
        int sensorsUsed = 0; // distinct readings kept
        bool operator==(const Contribution&) const = default;
    };

    struct PowerRange {
        double low = 0;  // W
        double high = 0; // W
        bool operator==(const PowerRange&) const = default;
    };

    double celsius = 0;
    Confidence confidence = Confidence::low;
    double coverage = 0;                // summed profile weight of the regions that contributed, 0…1
    std::optional<double> load;         // 0…1: the 180-s power within the power range
    std::optional<PowerRange> powerRange;
    std::optional<double> power;        // 180-s filtered system power, W
    std::optional<double> recentPower;  // 60-s filtered system power, W
    std::optional<double> recentLoad;   // 0…1: the 60-s power within the power range
    std::vector<Contribution> contributions; // largest share first
    std::vector<ThermalRegion> unobserved;   // weighted regions without a usable reading, in profile order

    bool operator==(const OverallEstimate&) const = default;
};

// The confidence's English name for the command-line tools; the app words it in its own views.
std::string title(OverallEstimate::Confidence confidence);

} // namespace aerlo
