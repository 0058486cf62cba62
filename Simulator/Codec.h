#pragma once

// Value bytes of the simulated controller's keys, by four-character type. The simulated Mac keeps its own
// codec: it stands for the hardware and shares nothing with the app but the record layout.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo::sim {

std::uint32_t keyCode(std::string_view key);
std::string keyName(std::uint32_t code);

// Size in bytes of a value of `type`, or none for a type the simulated Mac does not know.
std::optional<std::uint32_t> typeSize(std::string_view type);
// The bytes of `value` as `type` (numbers are rounded the way the controller stores them).
std::vector<std::uint8_t> encodeValue(std::string_view type, double value);
// The number in `bytes` of `type`, or none.
std::optional<double> decodeValue(std::string_view type, const std::uint8_t* bytes, std::size_t size);

} // namespace aerlo::sim
