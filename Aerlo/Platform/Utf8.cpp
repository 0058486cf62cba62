/*
 * Rebuilds a byte string piece by piece: each step measures the sequence at the current position,
 * then appends it unchanged or puts the replacement character in its place, until the input ends
 * or the next piece would pass the limit.
 */
#include "Platform/Utf8.h"

#include <algorithm>

namespace aerlo {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// The length of the valid sequence starting at `i`, or 0.
std::size_t sequenceLength(std::string_view bytes, std::size_t i) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = lead < 0x80                  ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    // Checked before the loop reads ahead: E2 82 at the very end needs three bytes and has two, so
    // it counts as invalid.
    if (length == 0 || i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return 0;
    if (length > 2) {
        // No overlong forms, no surrogates, nothing past U+10FFFF.
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
            (lead == 0xF4 && second > 0x8F))
            return 0;
    }
    return length;
}

} // namespace

std::string validUtf8(std::string_view bytes, std::size_t maxBytes) {
    std::string text;
    text.reserve(std::min(bytes.size(), maxBytes));
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = sequenceLength(bytes, i);
        const std::string_view piece = length > 0 ? bytes.substr(i, length) : replacement;
        if (text.size() + piece.size() > maxBytes) break;
        text.append(piece);
        // A bad lead skips one byte only, so a good character behind it survives: E2 41 gives
        // U+FFFD and then A.
        i += length > 0 ? length : 1;
    }
    return text;
}

} // namespace aerlo
