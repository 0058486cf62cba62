/*
 * Picks a candidate in two passes: the first finds the smallest finite error, the second takes the
 * least complex entry within a small margin of it.
 */
#include "AdaptiveCooling/ChampionChoice.h"

#include <cmath>

namespace aerlo::ChampionChoice {

std::optional<std::size_t> choose(std::span<const Entry> candidates) {
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const double error = candidates[i].validationError;
        if (std::isfinite(error) && (!best || error < candidates[*best].validationError)) best = i;
    }
    if (!best) return std::nullopt;
    // Errors 1.00, 1.01 and 1.03 with complexities 2, 1 and 0 give a limit of 1.02, so the second
    // entry wins.
    const double limit = nearBest * candidates[*best].validationError;
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const Entry& entry = candidates[i];
        if (!std::isfinite(entry.validationError) || entry.validationError > limit) continue;
        if (!chosen || entry.complexity < candidates[*chosen].complexity) chosen = i;
    }
    return chosen;
}

} // namespace aerlo::ChampionChoice
