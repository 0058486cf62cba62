#pragma once

#include "Sensing/OverallEstimate.h"
#include "Sensing/ThermalProfile.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// The raw reading of every readable key, by region.
using RegionReadings = std::map<ThermalRegion, std::map<std::string, double>>;

// The median of the distinct plausible values after dropping outliers, and how many values it kept.
struct RobustTemperature {
    double celsius = 0;
    int sensorsUsed = 0;
};
std::optional<RobustTemperature> robustTemperature(std::vector<double> values);
// The same in place: `values` is left with the kept ones; `deviations` is scratch, for an owner that keeps it.
std::optional<RobustTemperature> robustTemperature(std::vector<double>& values, std::vector<double>& deviations);

// The Overall temperature: a weighted blend of low-pass-filtered region temperatures in which slow, large parts
// dominate and hotspots count with their lasting heat and with how hard the Mac works. Keeps its filters,
// power statistics and frozen-sensor counts between updates; one per owner, used from the owner's queue only.
class OverallEstimator {
public:
    // A profile must already be normalised; none uses the standard profile of whatever the readings show.
    explicit OverallEstimator(std::optional<ThermalProfile> profile = std::nullopt);

    // Replaces the profile when it differs; filters and power statistics carry on.
    void setProfile(std::optional<ThermalProfile> profile);
    const std::optional<ThermalProfile>& profile() const { return profile_; }

    // One pass at `time` (seconds on the caller's clock, normally uptime). None when no region gave a usable
    // reading. The result is also kept as `latest`.
    std::optional<OverallEstimate> update(const RegionReadings& readings, std::optional<double> fanLevel,
                                          std::optional<double> systemPower, double time);
    const std::optional<OverallEstimate>& latest() const { return latest_; }

private:
    struct PowerFigures {
        double power;
        double recentPower;
        double load;
        double recentLoad;
        OverallEstimate::PowerRange range;
    };
    struct Repeats {
        double value;
        int count;
    };

    static ThermalProfile standardProfile(const RegionReadings& readings, bool hasFanLevel, bool hasPower);
    std::optional<PowerFigures> updatePower(std::optional<double> reading, double dt, const ThermalProfile& profile);
    // Into `values_`.
    std::vector<double>& unstuckValues(const std::map<std::string, double>& readings);

    std::optional<ThermalProfile> profile_;
    std::map<ThermalRegion, double> filtered_;
    std::optional<double> lastTime_;
    std::optional<double> power_;       // 180-s filter
    std::optional<double> recentPower_; // 60-s filter
    std::optional<double> observedLow_;
    std::optional<double> observedHigh_;
    int powerSamples_ = 0;
    std::map<std::string, Repeats, std::less<>> stuck_;
    std::vector<bool> frozen_; // by key of the region at hand, kept for its storage
    std::vector<double> values_;     // likewise
    std::vector<double> deviations_; // likewise
    std::optional<OverallEstimate> latest_;
};

} // namespace aerlo
