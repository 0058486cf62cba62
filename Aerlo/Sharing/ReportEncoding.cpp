#include "Sharing/ReportEncoding.h"

namespace aerlo {

std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string uploadText(const json::Json& value) {
    // The JSON library keeps object members sorted by key. A slash only ever stands inside a string.
    const std::string compact = value.dump(-1, ' ', false, json::Json::error_handler_t::replace);
    std::string escaped;
    escaped.reserve(compact.size());
    for (const char c : compact) {
        if (c == '/') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string previewTextOf(const json::Json& value) {
    return value.dump(2, ' ', false, json::Json::error_handler_t::replace);
}

} // namespace aerlo
