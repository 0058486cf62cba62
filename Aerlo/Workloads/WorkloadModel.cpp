/*
 * Reads a stored workload model together with its report, turns the report's errors into a
 * confidence, and deletes the folder that holds them.
 */
#include "Workloads/WorkloadModel.h"

#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"
#include "Platform/Paths.h"
#include "Platform/StoredFile.h"

#include <algorithm>

namespace aerlo {

double WorkloadModel::Report::confidence() const {
    // Without a stay error the bound cannot exceed 0, so the confidence is 0. A model error of 3 W
    // against 5 W and 4 W passes the bound of 3.6 W; 500 samples at 30 W average then give 0.5 ×
    // 0.85 = 0.425.
    const double bound = 0.9 * std::min(stayError.value_or(0), baselineError);
    if (!(modelError < bound)) return 0;
    return std::min(samples / 1000.0, 1.0) *
           std::clamp(1 - 1.5 * modelError / std::max(averagePower, 8.0), 0.0, 1.0);
}

std::filesystem::path WorkloadModel::directory() { return Paths::workloadsFolder(); }

std::optional<WorkloadModel> WorkloadModel::load(const std::filesystem::path& folder) {
    constexpr std::size_t maxReportBytes = 1 << 20;
    const auto report = readStoredRecord<Report>(folder / "report.json", maxReportBytes);
    if (!report) return std::nullopt;
    auto model = BoostedTrees::load(folder / "WorkloadModel.mlmodelc");
    if (!model) return std::nullopt;
    return WorkloadModel{*report, std::move(*model)};
}

void WorkloadModel::removeDirectory(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace aerlo
