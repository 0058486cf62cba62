#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace aerlo::ChampionChoice {

struct Entry {
    double validationError = 0; // +∞ when the candidate could not be validated
    int complexity = 0;         // 0 a standard model, 1 first order, 2 two states
};

// A simpler candidate nearly as accurate as the best is preferred: "nearly" is within this factor of its error.
constexpr double nearBest = 1.02;

// The index of the simplest candidate whose error is at most `nearBest` times the smallest finite one, the
// earlier on equal complexity; none when no candidate was validated.
std::optional<std::size_t> choose(std::span<const Entry> candidates);

} // namespace aerlo::ChampionChoice
