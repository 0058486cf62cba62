#pragma once

#include "AdaptiveCooling/BenchmarkSchedule.h"
#include "AdaptiveCooling/BenchmarkVerdict.h"

#include <QString>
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

} // namespace benchmarkTexts

} // namespace aerlo
