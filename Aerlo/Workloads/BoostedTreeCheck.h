#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

// XGBoost trusts the model files it reads: a tree count above the trees stored, a child index outside its
// tree or a node that leads back to itself crash or hang it, and its own JSON reader recurses without a
// bound. A stored model is therefore checked here first, as the JSON model our training writes.
namespace boostedTreeCheck {

inline constexpr std::size_t maxModelBytes = 16u << 20;

// Why `text` is not a sound gradient-boosted tree model; none when it is one.
std::optional<std::string> problem(std::string_view text);

} // namespace boostedTreeCheck
} // namespace aerlo
