/*
 * Converts between numbers and the value bytes of a four-character type, and between key names and
 * their 32-bit codes. typeSize decides which types exist and how long they are, and decodeValue
 * checks a buffer against it before reading. Integer and fixed-point types are stored high byte
 * first, flt low byte first, so encodeValue and decodeValue must change together.
 */
#include "Codec.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace aerlo::sim {
namespace {

std::vector<std::uint8_t> bigEndian(std::uint32_t value, int size) {
    std::vector<std::uint8_t> bytes;
    for (int i = size - 1; i >= 0; --i) bytes.push_back(std::uint8_t(value >> (8 * i)));
    return bytes;
}

// Infinity and NaN become 0, not top. The clamp comes before the cast because converting an
// out-of-range double to an integer is undefined.
std::uint32_t unsignedIn(double value, double top) {
    if (!std::isfinite(value)) return 0;
    return std::uint32_t(std::clamp(std::round(value), 0.0, top));
}

std::uint32_t readBigEndian(const std::uint8_t* bytes, int size) {
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i) value = (value << 8) | bytes[i];
    return value;
}

} // namespace

// Packs four characters with the first in the top byte: F0Ac gives 0x46304163. Shorter keys are
// padded with spaces, longer ones cut. The uint8_t cast stops a negative char from setting the
// bits above it.
std::uint32_t keyCode(std::string_view key) {
    std::uint32_t code = 0;
    for (std::size_t i = 0; i < 4; ++i) code = (code << 8) | (i < key.size() ? std::uint8_t(key[i]) : 0x20);
    return code;
}

std::string keyName(std::uint32_t code) {
    std::string name(4, ' ');
    for (int i = 0; i < 4; ++i) name[std::size_t(i)] = char(code >> (8 * (3 - i)));
    return name;
}

std::optional<std::uint32_t> typeSize(std::string_view type) {
    if (type == "flt " || type == "ui32") return 4;
    if (type == "sp78" || type == "fpe2" || type == "ui16" || type == "si16") return 2;
    // The trailing space counts: ui8 without it is an unknown type.
    if (type == "ui8 " || type == "flag" || type == "si8 ") return 1;
    if (type == "ch8*") return 8;
    return std::nullopt;
}

std::vector<std::uint8_t> encodeValue(std::string_view type, double value) {
    if (type == "flt ") {
        const float single = float(value);
        std::uint32_t bits;
        std::memcpy(&bits, &single, sizeof(bits));
        return {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16), std::uint8_t(bits >> 24)};
    }
    if (type == "sp78") {
        // 26.5 * 256 = 6784 = 0x1A80, stored as 1A 80.
        const double scaled = std::isfinite(value) ? std::clamp(std::round(value * 256), -32768.0, 32767.0) : 0;
        return bigEndian(std::uint16_t(std::int16_t(scaled)), 2);
    }
    if (type == "si16") {
        const double whole = std::isfinite(value) ? std::clamp(std::round(value), -32768.0, 32767.0) : 0;
        return bigEndian(std::uint16_t(std::int16_t(whole)), 2);
    }
    if (type == "si8 ") {
        const double whole = std::isfinite(value) ? std::clamp(std::round(value), -128.0, 127.0) : 0;
        return {std::uint8_t(std::int8_t(whole))};
    }
    // Counts quarters: 1234.5 gives 4938, stored as 13 4A, and the highest value is 16383.75.
    if (type == "fpe2") return bigEndian(unsignedIn(value * 4, 65535), 2);
    if (type == "ui16") return bigEndian(unsignedIn(value, 65535), 2);
    if (type == "ui32") return bigEndian(unsignedIn(value, 4294967295.0), 4);
    if (type == "ui8 " || type == "flag") return {std::uint8_t(unsignedIn(value, 255))};
    // A ch8* value gets eight zero bytes, an unknown type an empty vector.
    return std::vector<std::uint8_t>(typeSize(type).value_or(0), 0);
}

std::optional<double> decodeValue(std::string_view type, const std::uint8_t* bytes, std::size_t size) {
    const auto needed = typeSize(type);
    if (!needed || size < *needed) return std::nullopt;
    if (type == "flt ") {
        const std::uint32_t bits = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                   std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
        float single;
        std::memcpy(&single, &bits, sizeof(single));
        return double(single);
    }
    // The int16_t cast restores the sign: FF 00 reads as 65280, becomes -256 and then -1.0.
    if (type == "sp78") return double(std::int16_t(readBigEndian(bytes, 2))) / 256.0;
    if (type == "si16") return double(std::int16_t(readBigEndian(bytes, 2)));
    if (type == "si8 ") return double(std::int8_t(bytes[0]));
    if (type == "fpe2") return double(readBigEndian(bytes, 2)) / 4.0;
    if (type == "ui16") return double(readBigEndian(bytes, 2));
    if (type == "ui32") return double(readBigEndian(bytes, 4));
    if (type == "ui8 " || type == "flag") return double(bytes[0]);
    // Reached by ch8*, which has a size but no numeric reading.
    return std::nullopt;
}

} // namespace aerlo::sim
