#pragma once

#include "Platform/Clock.h"
#include "Workloads/WorkloadPredictor.h"

#include <optional>
#include <vector>

namespace aerlo {

// What the usage learners hold, for the diagnostic report's learning section.
struct UsageFacts {
    struct Activity {
        WorkloadPredictor::Entry entry;
        double confidence = 0; // of its overall statistics
    };
    std::vector<Activity> activities;
    int samples = 0;
    struct TrainedModel {
        Date trained;
        int samples = 0;
        double modelError = 0;
        double baselineError = 0;
        std::optional<double> stayError;
        double confidence = 0;
    };
    std::optional<TrainedModel> trainedModel;
};

} // namespace aerlo
