#pragma once

#include "Platform/Clock.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aerlo {

namespace json {
class Writer;
class Reader;
} // namespace json

// What a finished Thermal Benchmark found: the standard setup "00" against the full correction setup "11",
// workload by workload, settled into four gates and one outcome. Stored inside the evidence ledger.
struct BenchmarkVerdict {
    enum class Kind { quick, comprehensive };
    enum class Outcome { betterTracking, lessFanActivity, insufficientStress, notBetter, notExercised, incomplete };

    // One finished step of the schedule.
    struct Run {
        std::string workload;
        std::string setup;
        std::int64_t order = 0;
        double overDegreeMinutes = 0; // above target + 0.5 °C, working phase and tail
        double peakOver = 0;          // highest temperature − target, °C; negative when the target was never reached
        double averageFan = 0;        // 0 … 1
        std::int64_t fanChanges = 0;
        double startTemperature = 0;
        bool matched = false; // the cool-down before the step reached its aim
        std::optional<double> raisedMinutes;
        std::optional<double> reducedMinutes;

        bool operator==(const Run&) const = default;
    };

    Date date;
    Kind kind = Kind::quick;
    std::int64_t source = 0; // index of the held temperature source
    double target = 0;       // °C
    std::vector<Run> runs;
    bool gateC = false; // tracking: true exactly when the outcome is betterTracking
    bool gateD = false; // pairing: corrections active and no "11" run far worse than its nearest "00" run
    std::optional<bool> gateE; // quieter; comprehensive benchmarks only
    bool gateF = true;         // peak: no workload's corrected "11" peak more than 1 °C above its "00" peak
    std::optional<std::string> context; // the thermal plants in force
    std::optional<Outcome> outcome;
    std::optional<bool> valid; // every workload had a matched "00" and "11" run

    bool operator==(const BenchmarkVerdict&) const = default;

    static BenchmarkVerdict evaluate(Kind kind, std::int64_t source, std::vector<Run> runs,
                                     std::optional<std::string> context, Date date, double target);
};

constexpr std::array<std::pair<BenchmarkVerdict::Kind, const char*>, 2> rawValues(BenchmarkVerdict::Kind) {
    return {{{BenchmarkVerdict::Kind::quick, "quick"}, {BenchmarkVerdict::Kind::comprehensive, "comprehensive"}}};
}

constexpr std::array<std::pair<BenchmarkVerdict::Outcome, const char*>, 6> rawValues(BenchmarkVerdict::Outcome) {
    using O = BenchmarkVerdict::Outcome;
    return {{{O::betterTracking, "betterTracking"},
             {O::lessFanActivity, "lessFanActivity"},
             {O::insufficientStress, "insufficientStress"},
             {O::notBetter, "notBetter"},
             {O::notExercised, "notExercised"},
             {O::incomplete, "incomplete"}}};
}

template <class Coder> void describe(Coder& c, BenchmarkVerdict::Run& run) {
    c("workload", run.workload);
    c("setup", run.setup);
    c("order", run.order);
    c("overDegreeMinutes", run.overDegreeMinutes);
    c("peakOver", run.peakOver);
    c("averageFan", run.averageFan);
    c("fanChanges", run.fanChanges);
    c("startTemperature", run.startTemperature);
    c("matched", run.matched);
    c("raisedMinutes", run.raisedMinutes);
    c("reducedMinutes", run.reducedMinutes);
}
void encode(json::Writer& writer, const BenchmarkVerdict& verdict);
void decode(const json::Reader& reader, BenchmarkVerdict& verdict);

} // namespace aerlo
