/*
 * Makes random 16-byte identifiers and converts them to and from 36 characters of hex and dashes;
 * parsing takes either letter case while writing gives capitals, so lowercase text does not come
 * back as it was.
 */
#include "Platform/Uuid.h"

#include <random>

namespace aerlo {

namespace {
constexpr bool isDashPosition(size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

Uuid Uuid::random() {
    // Each thread seeds its own generator on first use, so calls need no lock.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    Uuid uuid;
    for (size_t i = 0; i < 16; i += 8) {
        const std::uint64_t word = generator();
        for (size_t j = 0; j < 8; ++j) uuid.bytes[i + j] = std::uint8_t(word >> (8 * j));
    }
    uuid.bytes[6] = std::uint8_t((uuid.bytes[6] & 0x0F) | 0x40); // version 4
    uuid.bytes[8] = std::uint8_t((uuid.bytes[8] & 0x3F) | 0x80); // RFC 4122 variant
    return uuid;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != 36) return std::nullopt;
    Uuid uuid;
    size_t nibble = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (isDashPosition(i)) {
            if (text[i] != '-') return std::nullopt;
            continue;
        }
        const int value = hexValue(text[i]);
        if (value < 0) return std::nullopt;
        // The first digit of a pair fills the high half, the second the low: 3 then F gives 0x30,
        // then 0x3F.
        uuid.bytes[nibble / 2] = std::uint8_t(uuid.bytes[nibble / 2] | (value << (nibble % 2 == 0 ? 4 : 0)));
        ++nibble;
    }
    return uuid;
}

std::string Uuid::text() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        // At two digits a byte plus the earlier dashes, these land at characters 8, 13, 18 and 23,
        // where parse expects them.
        if (i == 4 || i == 6 || i == 8 || i == 10) result += '-';
        result += digits[bytes[i] >> 4];
        result += digits[bytes[i] & 0x0F];
    }
    return result;
}

} // namespace aerlo
