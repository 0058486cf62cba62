#pragma once

#include "Platform/Clock.h"
#include "Workloads/BoostedTrees.h"

#include <filesystem>
#include <optional>

namespace aerlo {

// A stored workload model and its report. The app only reads them when present (for the diagnostic report)
// and deletes them with the learning folder; nothing here trains or writes one.
struct WorkloadModel {
    struct Report {
        Date trained;
        int samples = 0;
        double modelError = 0;    // W
        double baselineError = 0; // W
        std::optional<double> stayError;
        double averagePower = 0;  // W

        // 0…1: none unless the model beats 0.9 × the better of the baseline and predicting no change.
        double confidence() const;

        bool operator==(const Report&) const = default;
        template <class C> friend void describe(C& c, Report& v) {
            c("trained", v.trained);
            c("samples", v.samples);
            c("modelError", v.modelError);
            c("baselineError", v.baselineError);
            c("stayError", v.stayError);
            c("averagePower", v.averagePower);
        }
    };

    Report report;
    BoostedTrees model;

    // The learning folder: <application support>/Workloads. Its sibling "Thermal" holds thermal learning.
    static std::filesystem::path directory();
    // "report.json" and "WorkloadModel.mlmodelc" from `folder`; none unless both load.
    static std::optional<WorkloadModel> load(const std::filesystem::path& folder = directory());
    // Deletes `folder` with everything in it; a failure is ignored.
    static void removeDirectory(const std::filesystem::path& folder = directory());
};

} // namespace aerlo
