/*
 * Keeps one ThermalTraces value for the sensor reader and passes its calls on. The value is made
 * on the first ingest pass, from the trace file, or by reset(); until then the queries answer
 * without creating it, and all() reads the file each time.
 */
#include "AdaptiveCooling/TraceRecorder.h"

#include <algorithm>

namespace aerlo {

TraceRecorder::TraceRecorder(std::filesystem::path file) : file_(std::move(file)) {}

void TraceRecorder::ingest(const PassReadings& readings, std::optional<double> holdTarget, bool duringBenchmark) {
    if (!traces_) traces_ = ThermalTraces::restore(ThermalTraces::readFile(file_));
    traces_->duringBenchmark = duringBenchmark;
    traces_->ingest(readings.temperatures, readings.power, readings.meanFanLevel, readings.fansSetByAerlo,
                    holdTarget, readings.now.secondsSinceReference, readings.uptime);
}

int TraceRecorder::count() const { return traces_ ? int(traces_->samples.size()) : 0; }

std::vector<ThermalSample> TraceRecorder::recent(int n) const {
    if (!traces_) return {};
    const auto& samples = traces_->samples;
    // A negative n counts as 0 and a large one is cut to what exists, so the iterator below stays
    // within the deque: with 5 samples, n = 8 takes 5.
    const std::size_t taken = std::min(samples.size(), std::size_t(std::max(n, 0)));
    return {samples.end() - std::ptrdiff_t(taken), samples.end()};
}

std::vector<ThermalSample> TraceRecorder::all() const {
    if (!traces_) return ThermalTraces::readFile(file_);
    return {traces_->samples.begin(), traces_->samples.end()};
}

int TraceRecorder::added() const { return traces_ ? traces_->added : 0; }

// Before the first pass nothing can be unsaved, which counts as success.
bool TraceRecorder::save() { return traces_ ? traces_->save(file_) : true; }

void TraceRecorder::reset() {
    traces_ = ThermalTraces::restore({});
    ThermalTraces::removeDirectory(file_.parent_path());
}

} // namespace aerlo
