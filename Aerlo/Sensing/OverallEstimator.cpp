/*
 * Turns one pass of sensor readings into a single Overall temperature. For each weighted region of
 * the profile, update drops frozen keys, takes a robust median and runs it through a low-pass
 * filter; the weights then become shares and the filtered values are blended by them. System power
 * is filtered first, because its load raises the CPU and GPU weights. Filters, power extremes and
 * repeat counts live in the object, so results depend on earlier passes and on a time that moves
 * forward.
 */
#include "Sensing/OverallEstimator.h"

#include "Sensing/HardwareInfo.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

constexpr double slowPowerTimeConstant = 180;
constexpr double recentPowerTimeConstant = 60;
// Limits how far one pass can move a filter after a pause: at 60 s the 180-s filter moves by 1 -
// exp(-1/3), about 28 %.
constexpr double longestStep = 60;
constexpr double highestPlausiblePower = 500;
// Counted in accepted samples, not in seconds, as is the repeat limit below.
constexpr int powerSamplesBeforeObservedIdle = 300;
constexpr int frozenAfterRepeats = 150;

// Needs sorted input with at least one value; an even count averages the middle two.
double median(const std::vector<double>& sorted) {
    const size_t n = sorted.size();
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

// The filter gain for a step of `dt` seconds; a first reading (dt 0) is taken whole.
double gain(double dt, double timeConstant) { return dt > 0 ? 1 - std::exp(-dt / timeConstant) : 1; }

double clamp01(double value) { return std::min(std::max(value, 0.0), 1.0); }

bool isFast(ThermalRegion region) {
    return region == ThermalRegion::cooling || region == ThermalRegion::memory || region == ThermalRegion::cpu ||
           region == ThermalRegion::gpu;
}

bool isReference(ThermalRegion region) {
    return region == ThermalRegion::battery || region == ThermalRegion::chassis || region == ThermalRegion::board;
}

struct Weighted {
    OverallEstimate::Contribution contribution;
    double weight;
};

// Slow regions keep at least their own share, and at least 65 % while that is no more than twice their weight.
void assignShares(std::vector<Weighted>& parts) {
    double sum = 0, fast = 0;
    for (const auto& part : parts) {
        sum += part.weight;
        if (isFast(part.contribution.region)) fast += part.weight;
    }
    const double slow = sum - fast;
    // With only one group present the weights are simply scaled to add up to 1, which also keeps
    // the divisions by fast and slow below away from zero.
    if (fast <= 0 || slow <= 0) {
        for (auto& part : parts) part.contribution.share = part.weight / sum;
        return;
    }
    // Slow 0.5 and fast 0.5 give min(1.0, 0.65, 1.0), so the slow group gets 65 %. Slow 0.2 and
    // fast 0.4 give min(0.4, 0.65, 1.0), so it gets 40 %, twice its weight. Inside each group the
    // regions split their part in proportion to weight.
    const double slowTarget = std::min({2 * slow, std::max(slow / sum, 0.65), 1.0});
    for (auto& part : parts)
        part.contribution.share = isFast(part.contribution.region) ? (1 - slowTarget) * part.weight / fast
                                                                   : slowTarget * part.weight / slow;
}

OverallEstimate::Confidence confidenceOf(double coverage, int referenceRegions) {
    // Coverage alone is not enough: 0.75 with two reference regions is high, with one it is
    // medium, and with none it is low.
    if (coverage >= 0.7 && referenceRegions >= 2) return OverallEstimate::Confidence::high;
    if (coverage >= 0.4 && referenceRegions >= 1) return OverallEstimate::Confidence::medium;
    return OverallEstimate::Confidence::low;
}

} // namespace

std::optional<RobustTemperature> robustTemperature(std::vector<double> values) {
    std::vector<double> deviations;
    return robustTemperature(values, deviations);
}

std::optional<RobustTemperature> robustTemperature(std::vector<double>& values, std::vector<double>& deviations) {
    // Non-finite values must go before the sort, since NaN has no place in its ordering. Both
    // limits, 10 and 115, are still accepted.
    std::erase_if(values, [](double v) { return !std::isfinite(v) || v < 10 || v > 115; });
    std::sort(values.begin(), values.end());
    // Equal readings count once, so several keys reporting the same value cannot outvote the
    // others; the sort above makes them neighbours.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    if (values.empty()) return std::nullopt;

    const double middle = median(values);
    deviations.clear();
    for (double v : values) deviations.push_back(std::abs(v - middle));
    std::sort(deviations.begin(), deviations.end());
    // For 40, 41, 42 and 60 the median is 41.5 and the median deviation 1, so the limit is the
    // floor of 6 rather than 4. The 60 is dropped, leaving 41 from three values. The floor keeps
    // closely agreeing sensors from rejecting a neighbour a few degrees away.
    const double limit = std::max(4 * median(deviations), 6.0);

    // At least one value survives, because the limit is never below the median deviation, and
    // erasing keeps the order that median needs.
    std::erase_if(values, [&](double v) { return std::abs(v - middle) > limit; });
    return RobustTemperature{median(values), int(values.size())};
}

OverallEstimator::OverallEstimator(std::optional<ThermalProfile> profile) : profile_(std::move(profile)) {}

void OverallEstimator::setProfile(std::optional<ThermalProfile> profile) {
    if (profile != profile_) profile_ = std::move(profile);
}

ThermalProfile OverallEstimator::standardProfile(const RegionReadings& readings, bool hasFanLevel, bool hasPower) {
    MachineDescription machine;
    machine.family = ChipFamily::unknown;
    // Readings show only whether there is a fan level, not how many fans there are, so one fan
    // stands for any number.
    machine.fanCount = hasFanLevel ? 1 : 0;
    machine.hasBattery = readings.contains(ThermalRegion::battery);
    machine.hasPowerTelemetry = hasPower;
    for (auto region : allThermalRegions) {
        auto found = readings.find(region);
        machine.sensorCounts[region] = found == readings.end() ? 0 : int(found->second.size());
    }
    return ThermalProfile::standard(machine);
}

std::optional<OverallEstimator::PowerFigures>
OverallEstimator::updatePower(std::optional<double> reading, double dt, const ThermalProfile& profile) {
    if (!reading || !std::isfinite(*reading) || *reading < 0 || *reading > highestPlausiblePower) {
        // A missing or implausible reading clears both filters, so the next good one is taken
        // whole. The observed extremes and the sample count stay.
        power_.reset();
        recentPower_.reset();
        return std::nullopt;
    }
    const double p = *reading;
    power_ = power_ ? *power_ + gain(dt, slowPowerTimeConstant) * (p - *power_) : p;
    recentPower_ = recentPower_ ? *recentPower_ + gain(dt, recentPowerTimeConstant) * (p - *recentPower_) : p;
    powerSamples_ += 1;
    // The extremes follow the 180-s filtered value, so a short spike in raw power hardly widens
    // the range.
    observedLow_ = std::min(observedLow_.value_or(*power_), *power_);
    observedHigh_ = std::max(observedHigh_.value_or(*power_), *power_);

    // Only a long record of the Mac at rest may lower the idle end of the range.
    const double low = powerSamples_ < powerSamplesBeforeObservedIdle
                           ? profile.idlePower
                           : std::max(std::min(*observedLow_, profile.idlePower), 1.0);
    // Keeping high at least 5 W above low means the load never divides by zero. With a range of 6
    // to 40 W, a filtered 23 W is a load of 17 / 34 = 0.5.
    const double high = std::max({profile.sustainedPower, *observedHigh_, low + 5});
    return PowerFigures{*power_, *recentPower_, clamp01((*power_ - low) / (high - low)),
                        clamp01((*recentPower_ - low) / (high - low)), {low, high}};
}

// A key whose value has not changed for a long time is ignored while some other key of its region still moves;
// a region whose keys are all frozen keeps them all.
std::vector<double>& OverallEstimator::unstuckValues(const std::map<std::string, double>& readings) {
    frozen_.clear();
    std::size_t moving = 0;
    for (const auto& [key, value] : readings) {
        auto [found, inserted] = stuck_.try_emplace(key, Repeats{value, 0});
        // Compares for exact equality; any change resets the count to 0. The first reading also
        // counts 0, so a key is frozen from its 151st equal reading in a row.
        if (!inserted) found->second = {value, found->second.value == value ? found->second.count + 1 : 0};
        frozen_.push_back(found->second.count >= frozenAfterRepeats);
        if (!frozen_.back()) ++moving;
    }
    auto& values = values_;
    values.clear();
    std::size_t index = 0;
    for (const auto& [key, value] : readings) {
        const bool frozen = frozen_[index++];
        // A moving key must not count itself, hence the 1; for a frozen key any moving key is
        // another one. With one of three keys frozen, the other two are used.
        const bool anotherMoves = moving > (frozen ? 0 : 1);
        if (!(frozen && readings.size() >= 2 && anotherMoves)) values.push_back(value);
    }
    // The caller may trim this buffer in place; the next call overwrites it.
    return values;
}

std::optional<OverallEstimate> OverallEstimator::update(const RegionReadings& readings,
                                                        std::optional<double> fanLevel,
                                                        std::optional<double> systemPower, double time) {
    // The profile set is used in place; only a Mac without one has the standard profile made for the pass.
    std::optional<ThermalProfile> standard;
    if (!profile_) standard = standardProfile(readings, fanLevel.has_value(), systemPower.has_value());
    const ThermalProfile& profile = profile_ ? *profile_ : *standard;

    double dt = 0;
    // On the first pass, or when the clock has not advanced, dt stays 0 and gain returns 1, so the
    // filters take the new reading whole.
    if (lastTime_ && time - *lastTime_ > 0) dt = std::min(time - *lastTime_, longestStep);
    lastTime_ = time;

    const double fan = fanLevel ? clamp01(*fanLevel) : 0;
    const auto power = updatePower(systemPower, dt, profile);

    std::vector<Weighted> parts;
    parts.reserve(profile.regions.size());
    double coverage = 0;
    int referenceRegions = 0;
    std::vector<ThermalRegion> unobserved;
    for (const auto& region : profile.regions) {
        // A region without weight is neither blended nor listed as unobserved.
        if (region.weight <= 0) continue;
        auto found = readings.find(region.region);
        auto robust =
            found == readings.end() ? std::nullopt : robustTemperature(unstuckValues(found->second), deviations_);
        if (!robust) {
            unobserved.push_back(region.region);
            continue;
        }
        double timeConstant = region.timeConstant;
        // Fans make cooled regions respond faster: at full fan level and a coupling of 0.5, a time
        // constant of 300 s becomes 200 s.
        if (region.activelyCooled) timeConstant /= 1 + fan * profile.fanCoupling;
        auto [entry, inserted] = filtered_.try_emplace(region.region, robust->celsius);
        if (!inserted) entry->second += gain(dt, timeConstant) * (robust->celsius - entry->second);

        double weight = region.weight;
        if (power && (region.region == ThermalRegion::cpu || region.region == ThermalRegion::gpu))
            weight *= 1 + power->load * profile.powerEmphasis;
        parts.push_back({{region.region, robust->celsius, entry->second, 0, robust->sensorsUsed}, weight});
        // Adds the profile's own weight, not the one raised by load, so hard work cannot inflate
        // the confidence.
        coverage += region.weight;
        if (isReference(region.region)) referenceRegions += 1;
    }

    // A region that fell silent restarts its filter from its next reading.
    std::erase_if(filtered_, [&](const auto& entry) {
        return std::none_of(parts.begin(), parts.end(),
                            [&](const Weighted& part) { return part.contribution.region == entry.first; });
    });
    // By now the region filters are all erased too, while the power statistics and the last time
    // carry on.
    if (parts.empty()) {
        latest_.reset();
        return std::nullopt;
    }

    assignShares(parts);
    // A stable sort leaves regions with equal shares in profile order.
    std::stable_sort(parts.begin(), parts.end(), [](const Weighted& a, const Weighted& b) {
        return a.contribution.share > b.contribution.share;
    });

    OverallEstimate estimate;
    for (const auto& part : parts) {
        // Shares of 0.65 at 35 °C and 0.35 at 60 °C add up to 22.75 + 21 = 43.75 °C.
        estimate.celsius += part.contribution.filtered * part.contribution.share;
        estimate.contributions.push_back(part.contribution);
    }
    estimate.coverage = coverage;
    estimate.confidence = confidenceOf(coverage, referenceRegions);
    estimate.unobserved = std::move(unobserved);
    if (power) {
        estimate.load = power->load;
        estimate.recentLoad = power->recentLoad;
        estimate.powerRange = power->range;
        estimate.power = power->power;
        estimate.recentPower = power->recentPower;
    }
    latest_ = estimate;
    return estimate;
}

} // namespace aerlo
