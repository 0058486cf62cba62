#include "Platform/JsonCoding.h"

namespace aerlo::json {

namespace {
std::string describeFailure(const std::string& path, const std::string& reason) {
    return path.empty() ? reason : path + ": " + reason;
}
} // namespace

DecodingError::DecodingError(std::string path, std::string reason)
    : std::runtime_error(describeFailure(path, reason)), path_(std::move(path)), reason_(std::move(reason)) {}

DecodingError DecodingError::under(std::string_view key) const {
    std::string outer(key);
    if (!path_.empty() && path_.front() != '[') outer += '.';
    return DecodingError(outer + path_, reason_);
}

void detail::fail(const std::string& reason) { throw DecodingError("", reason); }

namespace {

// Whether arrays and objects in `text` nest deeper than `limit`. Brackets inside strings do not count; for
// text that is not JSON the answer does not matter, as the parser refuses it anyway.
bool nestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

Json parseOrDiscarded(std::string_view text) {
    if (nestsDeeperThan(text, maxNesting)) return Json(Json::value_t::discarded);
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

Json parse(std::string_view text) {
    if (nestsDeeperThan(text, maxNesting))
        throw DecodingError("", "invalid JSON: nested deeper than " + std::to_string(maxNesting) + " levels");
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Parse errors and numbers out of a double's range alike: outside data never escapes as another type.
        throw DecodingError("", std::string("invalid JSON: ") + error.what());
    }
}

} // namespace aerlo::json
