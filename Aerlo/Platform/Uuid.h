#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

// A 128-bit identifier, written as upper-case hexadecimal in groups 8-4-4-4-12 as stored records expect.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    // A fresh random (version 4) identifier.
    static Uuid random();
    // Reads the 36-character form in either letter case; none for anything else.
    static std::optional<Uuid> parse(std::string_view text);
    std::string text() const;

    auto operator<=>(const Uuid&) const = default;
};

} // namespace aerlo
