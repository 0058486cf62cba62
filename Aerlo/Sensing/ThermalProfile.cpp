/*
 * Makes any decoded profile usable by completing its region list, bounding every figure and
 * scaling the weights to shares of 1. The bounds come from tables chosen by form factor and
 * region, and a form factor that matches neither laptop name is treated as a desktop. Loading goes
 * through the same normalising step, while saving writes the profile as it is given. The helpers
 * keep no state, so a result depends only on the profile passed in.
 */
#include "Sensing/ThermalProfile.h"

#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// Every table here is indexed by the enum's case order, so a region added or moved in
// ThermalRegion must be added or moved in each of them too.
size_t indexOf(ThermalRegion region) { return static_cast<size_t>(region); }

// Per region in case order.
constexpr std::array<double, 10> laptopWithFansWeights{0.20, 0.17, 0.12, 0.10, 0.08, 0.07, 0.07, 0.07, 0.07, 0.05};
constexpr std::array<double, 10> fanlessLaptopWeights{0.20, 0.21, 0.12, 0.06, 0.08, 0.07, 0.07, 0.07, 0.07, 0.05};
// The battery's base weight of 0 is what removes it from a desktop's estimate: normalizedRegion
// gives such a region no weight, whatever the profile says.
constexpr std::array<double, 10> desktopWeights{0.00, 0.20, 0.18, 0.14, 0.12, 0.08, 0.08, 0.07, 0.07, 0.06};

struct TimeConstantBounds {
    double usual, lowest, highest;
};
constexpr std::array<TimeConstantBounds, 10> timeConstants{{
    {600, 240, 1200}, // battery
    {480, 240, 1200}, // chassis
    {240, 90, 600},   // board
    {150, 60, 400},   // cooling
    {240, 90, 600},   // power
    {150, 60, 400},   // memory
    {240, 90, 600},   // storage
    {90, 45, 180},    // cpu
    {90, 45, 180},    // gpu
    {240, 90, 600},   // io
}};

struct PowerBounds {
    double idleLowest, idleHighest, idleWhenNotFinite;
    double sustainedLowest, sustainedHighest, sustainedWhenNotFinite;
};

PowerBounds powerBounds(std::string_view formFactor) {
    if (formFactor == ThermalProfile::fanlessLaptop) return {2, 10, 2, 12, 40, 12};
    if (formFactor == ThermalProfile::laptopWithFans) return {3, 15, 3, 25, 140, 25};
    return {5, 60, 5, 30, 400, 30};
}

// Within lowest…highest, or `otherwise` when not finite.
double held(double value, double lowest, double highest, double otherwise) {
    // Must come first: NaN compares false and would slip through min and max, and an infinite
    // value would turn into a bound instead of the fallback.
    if (!std::isfinite(value)) return otherwise;
    return std::min(std::max(value, lowest), highest);
}

// Bounds one region on its own. The result is not yet a share of 1, since the cap and the division
// by the sum need all regions together.
ThermalProfile::Region normalizedRegion(const ThermalProfile::Region& given, std::string_view formFactor) {
    ThermalProfile::Region region = given;
    const double base = ThermalProfile::baseWeight(formFactor, given.region);
    if (base <= 0) {
        // Without this case the band around a base of 0 would let the region weigh up to 0.04.
        region.weight = 0;
    } else {
        const double weight = std::isfinite(given.weight) ? given.weight : base;
        // The weight may move at most 0.04 from its base: with a base of 0.20, a given 0.50
        // becomes 0.24 and a given 0.05 becomes 0.16.
        region.weight = std::min(std::max(std::max(weight, base - 0.04), 0.0), base + 0.04);
    }
    if (given.region == ThermalRegion::cpu || given.region == ThermalRegion::gpu)
        region.weight = std::min(std::max(region.weight, 0.03), 0.15);
    const auto& bounds = timeConstants[indexOf(given.region)];
    region.timeConstant = held(given.timeConstant, bounds.lowest, bounds.highest, bounds.usual);
    // Recomputed from the form factor, so the value in the given profile has no effect.
    region.activelyCooled = ThermalProfile::isActivelyCooled(formFactor, given.region);
    if (region.reason.empty()) region.reason = explanation(given.region);
    return region;
}

// Slow, large parts must dominate: no other region may outweigh the lightest of them.
void capBelowDominantRegions(std::vector<ThermalProfile::Region>& regions, std::string_view formFactor) {
    // The battery may count as dominant on laptops only. On a desktop it weighs 0, which would
    // pull the cap, and with it every region but the chassis, down to 0.
    const bool laptop = formFactor.find("laptop") != std::string_view::npos;
    auto isDominant = [&](ThermalRegion region) {
        return region == ThermalRegion::chassis || (laptop && region == ThermalRegion::battery);
    };
    // Starts at infinity so that the first dominant weight replaces it. With the battery at 0.20
    // and the chassis at 0.13 the cap is 0.13, and a board at 0.15 is lowered to 0.13.
    double cap = INFINITY;
    for (const auto& region : regions)
        if (isDominant(region.region)) cap = std::min(cap, region.weight);
    for (auto& region : regions)
        if (!isDominant(region.region)) region.weight = std::min(region.weight, cap);
}

} // namespace

double ThermalProfile::baseWeight(std::string_view formFactor, ThermalRegion region) {
    if (formFactor == laptopWithFans) return laptopWithFansWeights[indexOf(region)];
    if (formFactor == fanlessLaptop) return fanlessLaptopWeights[indexOf(region)];
    return desktopWeights[indexOf(region)];
}

bool ThermalProfile::isActivelyCooled(std::string_view formFactor, ThermalRegion region) {
    if (formFactor == fanlessLaptop) return false;
    switch (region) {
    case ThermalRegion::board:
    case ThermalRegion::cooling:
    case ThermalRegion::memory:
    case ThermalRegion::cpu:
    case ThermalRegion::gpu: return true;
    default: return false;
    }
}

ThermalProfile ThermalProfile::normalized() const {
    ThermalProfile result = *this;

    std::vector<Region> regionsOnce;
    auto listed = [&](ThermalRegion region) {
        return std::any_of(regionsOnce.begin(), regionsOnce.end(), [&](const Region& r) { return r.region == region; });
    };
    // When a region is listed twice the first entry wins and later ones are dropped.
    for (const auto& region : regions)
        if (!listed(region.region)) regionsOnce.push_back(region);
    // Regions the profile lacks enter with their base weight and usual time constant, then pass
    // through the same steps as the others.
    for (auto region : allThermalRegions)
        if (!listed(region))
            regionsOnce.push_back({region, baseWeight(formFactor, region), timeConstants[indexOf(region)].usual,
                                   isActivelyCooled(formFactor, region), explanation(region)});

    // Each weight has to be bounded before the cap is taken, or an extreme dominant weight would
    // set the limit for all other regions.
    for (auto& region : regionsOnce) region = normalizedRegion(region, formFactor);
    capBelowDominantRegions(regionsOnce, formFactor);

    double sum = 0;
    for (const auto& region : regionsOnce) sum += region.weight;
    // Dividing every weight by the same sum keeps their order and the cap intact. With a sum of
    // 0.8, a weight of 0.20 becomes 0.25.
    if (sum > 0)
        for (auto& region : regionsOnce) region.weight /= sum;
    // A stable sort keeps regions of equal weight in the order they were collected, so the same
    // profile gives the same list each time.
    std::stable_sort(regionsOnce.begin(), regionsOnce.end(),
                     [](const Region& a, const Region& b) { return a.weight > b.weight; });
    result.regions = std::move(regionsOnce);

    const auto power = powerBounds(formFactor);
    result.idlePower = held(idlePower, power.idleLowest, power.idleHighest, power.idleWhenNotFinite);
    // Uses the idle figure already bounded above, as the raw one may be NaN. On a desktop, an idle
    // power of 40 W raises the lower limit from 30 to 45 W.
    result.sustainedPower = held(sustainedPower, std::max(power.sustainedLowest, result.idlePower + 5),
                                 power.sustainedHighest, power.sustainedWhenNotFinite);
    result.powerEmphasis = held(powerEmphasis, 0, 2, 1);
    result.fanCoupling = formFactor == fanlessLaptop ? 0 : held(fanCoupling, 0, 2, 0.8);
    return result;
}

std::optional<CoolingModel::Summary> ThermalProfile::coolingSummary(TemperatureSource source) const {
    if (!cooling) return std::nullopt;
    const auto found = std::find_if(cooling->begin(), cooling->end(),
                                    [&](const CoolingModel& model) { return model.source == static_cast<int>(source); });
    if (found == cooling->end()) return std::nullopt;
    return found->summary();
}

std::optional<ThermalProfile> ThermalProfile::load(const UserDefaults& defaults) {
    auto stored = defaults.record<ThermalProfile>(std::string(defaultsKey));
    if (!stored) return std::nullopt;
    return stored->normalized();
}

std::optional<ThermalProfile> ThermalProfile::load() { return load(UserDefaults::standard()); }

void ThermalProfile::save(UserDefaults& defaults, const ThermalProfile& profile) {
    defaults.setRecordIfEncodable(std::string(defaultsKey), profile);
}

void ThermalProfile::save(const ThermalProfile& profile) { save(UserDefaults::standard(), profile); }

} // namespace aerlo
