/*
 * Converts measurements to small integer codes and back, and moves those codes to and from the
 * packed byte record. Each code reserves its top value for a missing reading, so the coding
 * functions clamp real readings below it. The byte layout exists only as the order of calls in
 * encode and decode, which must change together.
 */
#include "Sensing/ThermalSample.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// Shifts out the lowest byte first, so the record does not depend on the machine's byte order:
// 0x1234 is appended as 0x34, then 0x12.
template <class T> void put(std::string& buffer, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) buffer.push_back(char((value >> (8 * i)) & 0xff));
}

template <class T> T get(std::string_view bytes, std::size_t& offset) {
    T value = 0;
    // The cast to uint8_t matters where char is signed: a byte of 0xff would otherwise extend to a
    // negative number and set all the higher bits.
    for (std::size_t i = 0; i < sizeof(T); ++i) value |= T(std::uint8_t(bytes[offset + i])) << (8 * i);
    offset += sizeof(T);
    return value;
}

std::optional<float> decodedHundredths(std::uint16_t value) {
    if (value == ThermalSample::noValue) return std::nullopt;
    return float(value) / 100.0f;
}

} // namespace

std::uint16_t ThermalSample::hundredths(double value) {
    const float single = float(value);
    if (!std::isfinite(single)) return noValue;
    const double scaled = std::round(double(single) * 100.0);
    // Stopping at 65534 keeps a huge reading from being taken for "none": 700 becomes 70000, is
    // stored as 65534 and reads back as 655.34. Negative readings become 0.
    return std::uint16_t(std::clamp(scaled, 0.0, 65534.0));
}

std::uint8_t ThermalSample::fanLevelCode(double level) {
    if (!std::isfinite(level)) return noFan;
    return std::uint8_t(std::clamp(std::round(level * 250.0), 0.0, 250.0));
}

std::array<float, 6> ThermalSample::temperatures() const {
    std::array<float, 6> result{};
    for (std::size_t i = 0; i < temps.size(); ++i) result[i] = decodedHundredths(temps[i]).value_or(NAN);
    return result;
}

std::optional<float> ThermalSample::power() const { return decodedHundredths(watts); }

std::optional<float> ThermalSample::fan() const {
    if (fanLevel == noFan) return std::nullopt;
    return float(fanLevel) / 250.0f;
}

void ThermalSample::encode(std::string& buffer) const {
    put(buffer, seconds);
    put(buffer, session);
    for (std::uint16_t t : temps) put(buffer, t);
    put(buffer, watts);
    put(buffer, goal);
    put(buffer, std::uint8_t(fanLevel <= 250 ? fanLevel : noFan));
    put(buffer, std::uint8_t(flags & (drivenByAerlo | duringBenchmark)));
}

// Each get moves the offset past its field, so these reads must stay in the order encode writes
// them.
ThermalSample ThermalSample::decode(std::string_view bytes, std::size_t offset) {
    ThermalSample sample;
    sample.seconds = get<std::uint32_t>(bytes, offset);
    sample.session = get<std::uint32_t>(bytes, offset);
    for (std::uint16_t& t : sample.temps) t = get<std::uint16_t>(bytes, offset);
    sample.watts = get<std::uint16_t>(bytes, offset);
    sample.goal = get<std::uint16_t>(bytes, offset);
    sample.fanLevel = get<std::uint8_t>(bytes, offset);
    sample.flags = get<std::uint8_t>(bytes, offset);
    return sample;
}

bool operator==(const ThermalSample& a, const ThermalSample& b) {
    if (a.seconds != b.seconds || a.session != b.session || a.watts != b.watts || a.goal != b.goal ||
        a.fanLevel != b.fanLevel || a.flags != b.flags)
        return false;
    const auto ta = a.temperatures();
    const auto tb = b.temperatures();
    // NaN never equals itself, so two missing readings need their own test to count as equal.
    for (std::size_t i = 0; i < ta.size(); ++i)
        if (!(ta[i] == tb[i] || (std::isnan(ta[i]) && std::isnan(tb[i])))) return false;
    return true;
}

} // namespace aerlo
