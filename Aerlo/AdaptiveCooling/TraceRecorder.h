#pragma once

#include "AdaptiveCooling/ThermalTraces.h"
#include "Sensing/ReaderLearning.h"

#include <filesystem>
#include <optional>

namespace aerlo {

// The sensor reader's thermal traces: read from the trace file on the first pass, fed every pass, saved when
// the reader says so. Confined to the reader's queue like everything the reader owns.
class TraceRecorder final : public TraceLearning {
public:
    explicit TraceRecorder(std::filesystem::path file = ThermalTraces::fileURL());

    void ingest(const PassReadings& readings, std::optional<double> holdTarget, bool duringBenchmark) override;
    int count() const override;
    std::vector<ThermalSample> recent(int n) const override;
    std::vector<ThermalSample> all() const override;
    int added() const override;
    bool save() override;
    void reset() override;

private:
    std::filesystem::path file_;
    std::optional<ThermalTraces> traces_; // none until the first pass
};

} // namespace aerlo
