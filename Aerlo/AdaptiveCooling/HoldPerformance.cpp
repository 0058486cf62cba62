/*
 * Accumulates how long a temperature target was held, how far it was exceeded and how much the
 * fans worked, and keeps these sums in the user defaults. Each pass is reduced to a sample,
 * checked, and added as a time-weighted amount, so averages come from dividing by the minutes.
 * Decoding checks the sums against each other before a stored record is accepted.
 */
#include "AdaptiveCooling/HoldPerformance.h"

#include "Platform/JsonCoding.h"
#include "Platform/UserDefaults.h"
#include "Platform/SettingsKey.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {
const SettingsKey key{"holdPerformance"};
constexpr double longestInterval = 10;   // s
constexpr double changeThreshold = 0.05; // fan level
constexpr double overMargin = 0.5;       // °C above the target
} // namespace

bool HoldPerformance::Sample::isValid() const {
    // A NaN duration fails both comparisons and is refused as well.
    return seconds > 0 && seconds <= longestInterval && std::isfinite(temperature) && std::isfinite(fan);
}

bool HoldPerformance::Tally::add(const Sample& sample) {
    if (!sample.isValid()) return false;
    const double f = std::clamp(sample.fan, 0.0, 1.0);
    const double m = sample.seconds / 60;
    minutes += m;
    fanMinutes += f * m;
    // Travel adds every movement between neighbouring samples, however small, and needs an earlier
    // sample to compare with.
    if (lastFan) fanTravel += std::abs(f - *lastFan);
    lastFan = f;
    if (!settledFan) {
        // The first sample only sets the reference level and counts as no change.
        settledFan = f;
    } else if (std::abs(f - *settledFan) > changeThreshold) {
        // The reference moves only when a change is counted, so slow drift is noticed too: from
        // 0.40, a reading of 0.43 counts nothing and 0.46 counts one change and becomes the new
        // reference.
        fanChanges += 1;
        settledFan = f;
    }
    const double excess = sample.temperature - sample.target - overMargin;
    // At a target of 70 °C, 6 s at 73 °C add 2.5 × 0.1 = 0.25 degree minutes. Time with the target
    // out of reach adds no excess but still counts in the minutes and fan minutes above.
    if (excess > 0 && !sample.unreachable) {
        overMinutes += m;
        overDegreeMinutes += excess * m;
    }
    return true;
}

double HoldPerformance::fanLevel(const std::vector<Fan>& fans) {
    if (fans.empty()) return std::nan("");
    double sum = 0;
    for (const auto& fan : fans) {
        const double share = (fan.actual - fan.minimum) / (fan.maximum - fan.minimum);
        // A fan with an empty range says nothing about the level: the pass is refused.
        if (!std::isfinite(share)) return share;
        sum += std::clamp(share, 0.0, 1.0);
    }
    return sum / double(fans.size());
}

void encode(json::Writer& w, const HoldPerformance::Tally& t) {
    w("minutes", t.minutes);
    w("overMinutes", t.overMinutes);
    w("overDegreeMinutes", t.overDegreeMinutes);
    w("fanMinutes", t.fanMinutes);
    w("fanChanges", t.fanChanges);
    w("fanTravel", t.fanTravel);
}

void decode(const json::Reader& r, HoldPerformance::Tally& t) {
    t = {};
    r("minutes", t.minutes);
    r("overMinutes", t.overMinutes);
    r("overDegreeMinutes", t.overDegreeMinutes);
    r("fanMinutes", t.fanMinutes);
    // Older records had neither.
    r.ifPresent("fanChanges", t.fanChanges);
    r.ifPresent("fanTravel", t.fanTravel);
    // What tallies can add up to (with room for rounding and bunched passes): never negative, the fan at most 1
    // and the excess at most 200 °C over every minute, and no more than a century of minutes.
    constexpr double century = 100 * 365.25 * 24 * 60;
    // A slight allowance for rounding, since the partial sums may differ from the total in their
    // last digits.
    const double all = t.minutes * (1 + 1e-9) + 1e-9;
    // The checks are written as negated ranges so that NaN, which fails every comparison, is
    // refused too. Minutes come first because the other limits are computed from them.
    const auto refuse = [](const char* key) { throw json::DecodingError(key, "outside what a tally can hold"); };
    if (!(t.minutes >= 0 && t.minutes <= century)) refuse("minutes");
    if (!(t.overMinutes >= 0 && t.overMinutes <= all)) refuse("overMinutes");
    if (!(t.fanMinutes >= 0 && t.fanMinutes <= all)) refuse("fanMinutes");
    if (!(t.overDegreeMinutes >= 0 && t.overDegreeMinutes <= 200 * all)) refuse("overDegreeMinutes");
    if (!(t.fanChanges >= 0 && t.fanChanges <= 1000 * t.minutes + 1000)) refuse("fanChanges");
    if (!(t.fanTravel >= 0 && t.fanTravel <= 1000 * t.minutes + 1000)) refuse("fanTravel");
}

HoldPerformance HoldPerformance::load(const UserDefaults& defaults) {
    return defaults.record<HoldPerformance>(key).value_or(HoldPerformance{});
}

void HoldPerformance::save(UserDefaults& defaults, const HoldPerformance& performance) {
    defaults.setRecordIfEncodable(key, performance);
}

void HoldPerformance::remove(UserDefaults& defaults) { defaults.remove(key); }

} // namespace aerlo
