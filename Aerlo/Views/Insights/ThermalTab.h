#pragma once

#include "AdaptiveCooling/ThermalManifest.h"
#include "Formatting/Formatting.h"
#include "Sensing/CoolingModel.h"

#include <QString>
#include <optional>
#include <set>
#include <vector>

namespace aerlo {

// The Thermal tab's rules: how quickly each source responds, how much power warms it, how much the fans cool
// it, which values have been checked against recorded temperatures, and the prediction check's sentence.
struct ThermalTab {
    // Sources whose manifest channel scored every look-ahead and passed.
    static std::set<TemperatureSource> sealedSources(const std::optional<ThermalManifest>& manifest);
    // ln(2τ) / ln(120), within 0.04…1: a logarithmic bar from 30 seconds to an hour.
    static double responseShare(double minutes);
    // "+3.0 °C" per 10 W; "−4.0 °C" at full-speed fans (a minus sign).
    static QString riseText(TemperatureUnit unit, double powerGain);
    static QString reductionText(TemperatureUnit unit, double fanEffect);
    // The value as a share of the largest among the records; the whole when the largest is zero or negative, never
    // a division by zero.
    static double share(double value, double largest);
    static std::optional<QString> coolingFooter(const std::vector<CoolingModel::Insights>& insights,
                                                TemperatureSource selected);
    // Without any fan effect: how much of the fan movement it needs has been seen.
    static QString coolingPending(const std::vector<CoolingModel::Insights>& insights);
    static QString predictionCheckText(const std::optional<ThermalManifest>& manifest, TemperatureSource selected,
                                       int traceCount);
};

} // namespace aerlo
