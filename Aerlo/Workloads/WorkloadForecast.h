#pragma once

#include <string>

namespace aerlo {

// The system power expected after a workload jump, how sure that is, and for which activity.
struct WorkloadForecast {
    double power = 0;      // W
    double confidence = 0; // 0…1
    std::string activity;

    bool operator==(const WorkloadForecast&) const = default;
};

} // namespace aerlo
