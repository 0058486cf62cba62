/*
 * Parses corrections, checks whether one fits the held source and target, and blends its offset
 * into the fan level. wanted bounds the request by its authority, and apply moves appliedDelta
 * towards it at a limited rate. That offset carries over between calls, so each apply continues
 * from the one before.
 */
#include "Helper/CoolingCorrection.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

std::optional<CoolingCorrection> CoolingCorrection::fromData(std::string_view data) {
    try {
        auto correction = json::decode<CoolingCorrection>(data);
        if (!std::isfinite(correction.delta) || !std::isfinite(correction.lifetime) ||
            !std::isfinite(correction.authority))
            return std::nullopt;
        return correction;
    } catch (const json::DecodingError&) {
        return std::nullopt;
    } catch (const json::Json::exception&) { // a number too large for a double
        return std::nullopt;
    }
}

bool CoolingCorrection::appliesTo(int heldSource, double heldTarget) const {
    if (source && *source != heldSource) return false;
    // Written as a negated less-than so that a NaN difference also counts as no match.
    if (target && !(std::abs(*target - heldTarget) < 0.01)) return false;
    return lifetime > 0 && authority > 0 && delta != 0;
}

double CoolingCorrection::wanted() const {
    const double cap = std::clamp(authority, 0.0, largestAuthority);
    const double offset = std::clamp(delta, -cap, cap);
    return offset < 0 && !allowsReduction ? 0 : offset;
}

double CoolingAssist::apply(double wanted, double reference, std::optional<double> floor, double speedLimit,
                            double dt) {
    const double stepSize = slewPerSecond * std::clamp(dt, 0.0, 30.0);
    double applied = appliedDelta + std::clamp(wanted - appliedDelta, -stepSize, stepSize);
    if (std::abs(applied) < 0.000001) applied = 0;

    double level = reference + applied;
    if (applied < 0) {
        // Without a floor the reference stands in, so no reduction is possible. With reference
        // 0.5, offset -0.2 and floor 0.4, the level becomes 0.4.
        const double lowest = floor.value_or(reference);
        if (lowest >= reference) {
            level = reference; // nothing may be taken away
            applied = 0;
        } else {
            level = std::max(level, lowest); // never below the feedback-only floor
        }
    }
    // The speed limit restrains only what the correction adds: with limit 0.6 and reference 0.7
    // the cap is 0.7.
    const double cap = std::max(std::clamp(speedLimit, 0.0, 1.0), reference);
    appliedDelta = applied;
    return std::min(cap, std::max(level, 0.0));
}

} // namespace aerlo
