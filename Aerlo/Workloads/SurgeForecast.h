#pragma once

#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// What the surge model expects after a jump, seen at a checkpoint (s after the jump): the mean power over the
// next 15 minutes with its 80 % interval, the next 2 and 5 minutes, how likely the jump is to last, and three
// weighted power levels for planners.
struct SurgeForecast {
    struct Scenario {
        double power = 0;  // W
        double weight = 0; // 0…1, the three add up to 1
        bool operator==(const Scenario&) const = default;
    };

    double checkpoint = 20;
    double mean15 = 0; // W
    double low = 0;
    double high = 0;
    std::optional<double> mean2;
    std::optional<double> mean5;
    std::optional<double> sustained2; // 0…1
    std::optional<double> sustained5;
    std::optional<double> remaining;  // s from the checkpoint
    std::vector<Scenario> scenarios;
    double confidence = 0;
    std::string process;

    bool operator==(const SurgeForecast&) const = default;
};

} // namespace aerlo
