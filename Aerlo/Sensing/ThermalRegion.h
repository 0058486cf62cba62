#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace aerlo {

// The ten physical parts of a Mac that the Overall temperature combines. Stored by raw value; the case order
// is the order regions are listed, described and signed in.
enum class ThermalRegion { battery, chassis, board, cooling, power, memory, storage, cpu, gpu, io };

inline constexpr std::array<ThermalRegion, 10> allThermalRegions{
    ThermalRegion::battery, ThermalRegion::chassis, ThermalRegion::board, ThermalRegion::cooling,
    ThermalRegion::power,   ThermalRegion::memory,  ThermalRegion::storage, ThermalRegion::cpu,
    ThermalRegion::gpu,     ThermalRegion::io};

constexpr auto rawValues(ThermalRegion) {
    return std::array<std::pair<ThermalRegion, std::string_view>, 10>{{
        {ThermalRegion::battery, "battery"},
        {ThermalRegion::chassis, "chassis"},
        {ThermalRegion::board, "board"},
        {ThermalRegion::cooling, "cooling"},
        {ThermalRegion::power, "power"},
        {ThermalRegion::memory, "memory"},
        {ThermalRegion::storage, "storage"},
        {ThermalRegion::cpu, "cpu"},
        {ThermalRegion::gpu, "gpu"},
        {ThermalRegion::io, "io"},
    }};
}

// The name shown to the user ("Logic board").
std::string title(ThermalRegion region);
// Why the region counts as it does, shown to the user; also the default reason of a profile region.
std::string explanation(ThermalRegion region);
// What the region physically is, for language-model prompts; never shown or translated.
std::string detail(ThermalRegion region);

} // namespace aerlo
