#pragma once

#include <optional>
#include <string>

namespace aerlo {

// The one path through which a fan's mode key is named, written and read back when fans are handed back.
class FanModeIO {
public:
    virtual ~FanModeIO() = default;
    // The mode key of fan `fan` ("F0Md", or "F0md" on Macs that only have that).
    virtual std::string fanModeKey(int fan) = 0;
    // Writes `value` to `key`; throws SMCError.
    virtual void write(const std::string& key, double value) = 0;
    // The decoded value of `key`, or none when the read fails or the value does not decode.
    virtual std::optional<double> readNumber(const std::string& key) = 0;
};

} // namespace aerlo
