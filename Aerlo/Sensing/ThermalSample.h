#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aerlo {

// One 10-second window of the thermal trace, stored as a packed little-endian record of 26 bytes:
// seconds (4), session (4), six temperatures (2 each, overall … memory), watts (2), goal (2), fan level (1),
// flags (1). Temperatures, watts and the goal are hundredths with 65535 for "none"; the fan level is 0…250
// with 255 for "none".
struct ThermalSample {
    static constexpr std::size_t recordSize = 26;
    static constexpr std::uint16_t noValue = 65535;
    static constexpr std::uint8_t noFan = 255;
    static constexpr std::uint8_t drivenByAerlo = 1; // the app drove the fans through the whole window
    static constexpr std::uint8_t duringBenchmark = 2; // a Thermal Benchmark was running

    std::uint32_t seconds = 0; // end of the window, whole seconds since 2001-01-01 UTC
    std::uint32_t session = 0;
    std::array<std::uint16_t, 6> temps{noValue, noValue, noValue, noValue, noValue, noValue};
    std::uint16_t watts = noValue;
    std::uint16_t goal = noValue;
    std::uint8_t fanLevel = noFan;
    std::uint8_t flags = 0;

    // A value as hundredths: 65535 when not finite, else rounded (halves away from zero) in single precision
    // and clamped to 0…65534.
    static std::uint16_t hundredths(double value);
    // A fan level 0…1 as 0…250; 255 when not finite.
    static std::uint8_t fanLevelCode(double level);

    // °C by source index; NaN where there was no reading.
    std::array<float, 6> temperatures() const;
    std::optional<float> power() const; // W
    std::optional<float> fan() const;   // 0…1
    bool isDuringBenchmark() const { return (flags & duringBenchmark) != 0; }

    // Appends the record. A fan level above 250 other than 255, and flag bits beyond the two defined, are
    // written as "none" and 0, so every stored record decodes to what it means.
    void encode(std::string& buffer) const;
    // The record at `offset`; the caller ensures 26 bytes are there.
    static ThermalSample decode(std::string_view bytes, std::size_t offset);

    // Equal fields, with temperatures compared as decoded values (two missing ones equal).
    friend bool operator==(const ThermalSample& a, const ThermalSample& b);
};

} // namespace aerlo
