#pragma once

#include "AdaptiveCooling/BenchmarkSchedule.h"
#include "AdaptiveCooling/BenchmarkVerdict.h"

#include "Formatting/Formatting.h"

#include <QString>
#include <vector>
#include <optional>
#include <string>

namespace aerlo {

// The words the Thermal Benchmark shows wherever it appears, so a setup or an outcome reads the same everywhere.
namespace benchmarkTexts {

// "Standard", "Adaptive Cooling", "Anticipate Workloads"; any other code (the full setup "11" included)
// names the corrections.
QString setupName(const std::string& setup);
// One sentence for the verdict's outcome; a verdict stored without one says what its tracking gate says.
QString summary(const BenchmarkVerdict& verdict);
// "on battery", "Temperature mode ended", …, "no temperature reading"; "stopped" for a reason it does not know.
QString stopReasonText(const std::string& reason);
// "Short burst", …; empty for a name it does not know.
QString workloadName(const std::string& workload);
QString phaseName(BenchmarkPhase phase);
// Workload, setup and phase joined with " · ", empty parts left out. Past the last step the setup part names
// the corrections and the workload part is empty.
QString statusLine(const std::optional<std::string>& workload, const std::optional<std::string>& setup,
                   BenchmarkPhase phase);

// One bar of a verdict's setups: the average degree-minutes over target of the setup's matched runs against
// the largest such average.
struct SetupBar {
    std::string setup;
    QString name;
    double share = 0;
    QString value; // "12 °C·min"
    bool highlighted = false; // the full setup "11"
    bool operator==(const SetupBar&) const = default;
};
// "00", "10", "01", "11", each only when the verdict ran it (matched or not).
std::vector<SetupBar> setupBars(const BenchmarkVerdict& verdict, TemperatureUnit unit);

} // namespace benchmarkTexts

} // namespace aerlo
