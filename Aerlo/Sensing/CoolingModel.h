#pragma once

// What the app learns about one temperature source: the rate of change of its temperature T (°C per minute)
// at system power P (W) and mean fan level f (0…1),
//
//     dT/dt = level + fit[0]·P/50 + fit[1]·s(f)·P/50 − fit[2]·T,   s(f) = 2f / (f + 1),
//
// and so where it settles. A model is gated, never clamped: it yields a Summary for the fan controller only
// when every plausibility test passes.
//
// One rate cannot describe a source that the power heats at once and the fans cool only through the slower
// heat sink: fitted on rates, the fan's steady effect comes out several times too weak. So where the source
// was seen to settle also gets its own regression, of the temperature on 1, P/50 and s(f)·P/50 over windows
// in which nothing moved for a look-back while the app held the fans, and that regression takes over
// `settling` once it has seen the fans at enough different levels.

#include "Platform/JsonCoding.h"
#include "Sensing/TemperatureSource.h"

#include <array>
#include <optional>
#include <vector>

namespace aerlo {

struct CoolingModel {
    static constexpr int currentVersion = 4;

    // The compact, gated form the fan controller uses.
    struct Summary {
        std::array<double, 3> settling{}; // °C; °C per 50 W at no fan; °C per 50 W at full fan effect
        double timeConstant = 0;          // minutes
        double sensitivity = 0;           // °C from fan off to full fan at the typical power (negative)
        double powerGain = 0;             // °C per W at no fan
        double confidence = 0;            // 0…1
        double typicalPower = 0;          // W

        bool operator==(const Summary&) const = default;

        // Where the temperature settles at `power` (the typical power when none) and fan level `fan`.
        double steadyState(std::optional<double> power, double fan) const;
        // The fan level that holds `temperature` at `power`: none when the fan has no cooling effect there,
        // 10 when even full speed falls far short, negative when the fans could stay off. Callers clamp it.
        std::optional<double> fanNeeded(std::optional<double> power, double temperature) const;
    };

    // What the learning pages show.
    struct Insights {
        TemperatureSource source = TemperatureSource::overall;
        double hours = 0;
        std::optional<double> timeConstant; // minutes, once the rate has settled
        std::optional<double> powerGain;    // °C per W
        std::optional<double> restingTemperature;
        std::optional<double> fanEffect; // the summary's sensitivity
        double fanMovementSeen = 0;      // 0…1
        double typicalPower = 0;

        bool operator==(const Insights&) const = default;
    };

    // One learning window of one source.
    struct Reading {
        double slope = 0;       // °C per minute
        double temperature = 0; // window mean
        double power = 0;       // P/50
        double fan = 0;         // s(f)·P/50
        double fanShare = 0;    // f as given
        bool fanSetByAerlo = false;
    };

    int source = 0; // TemperatureSource index; a stored number outside 0…5 is kept as it is
    int version = currentVersion;
    std::vector<double> settling; // 3 entries in a well-formed model
    std::vector<double> fit;      // power effect, fan effect, rate per minute
    std::vector<double> fitCovariance; // 3 × 3, row by row
    double level = 0;
    double levelVariance = 0;
    double rate = 0;
    double rateVariance = 0;
    int samples = 0;
    double fanLow = 1; // fan range seen while the app set the fans; empty while fanLow > fanHigh
    double fanHigh = 0;
    double typicalPower = 20;
    std::vector<double> settledFit{40, 0, 0}; // where settled windows lay: °C, °C per 50 W, fan effect per 50 W
    std::vector<double> settledCovariance{100, 0, 0, 0, 100, 0, 0, 0, 100}; // 3 × 3, row by row

    // A fresh model for the source with index `source` (Overall's constants for an unknown index).
    CoolingModel() : CoolingModel(0) {}
    explicit CoolingModel(int source);
    explicit CoolingModel(TemperatureSource source) : CoolingModel(static_cast<int>(source)) {}

    bool operator==(const CoolingModel&) const = default;

    std::optional<Summary> summary() const;
    double timeConstant() const; // minutes, within the source's bounds
    bool hasPlausibleRate() const;
    double progress() const;     // 0…1
    bool isImplausible() const;  // mature, the fans moved, and still no summary
    std::optional<Insights> insights() const;

    // Learns from one window; the reading of the window, or none when the window is unusable.
    std::optional<Reading> update(double slope, double temperature, double fanLevel, std::optional<double> power,
                                  bool fanSetByAerlo, const std::optional<Reading>& previous);

    // Seconds back to the window the regression pairs each window with.
    static double lookBack(TemperatureSource source);
    // The fan shape s(f).
    static double fanShape(double fanLevel);

    friend void encode(json::Writer& writer, const CoolingModel& model);
    friend void decode(const json::Reader& reader, CoolingModel& model);

private:
    bool isWellFormed() const;
    double fanSpan() const;
    bool settledFitInForce() const;
};

void encode(json::Writer& writer, const CoolingModel::Summary& summary);
void decode(const json::Reader& reader, CoolingModel::Summary& summary);

} // namespace aerlo
