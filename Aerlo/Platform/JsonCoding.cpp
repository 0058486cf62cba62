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

Json parse(std::string_view text) {
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        // Parse errors and numbers out of a double's range alike: outside data never escapes as another type.
        throw DecodingError("", std::string("invalid JSON: ") + error.what());
    }
}

} // namespace aerlo::json
