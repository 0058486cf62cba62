#include "Helper/CoolingCorrection.h"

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
    if (target && !(std::abs(*target - heldTarget) < 0.01)) return false;
    return lifetime > 0 && authority > 0 && delta != 0;
}

} // namespace aerlo
