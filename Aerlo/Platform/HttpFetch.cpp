#include "Platform/HttpFetch.h"

#include <algorithm>
#include <cctype>

namespace aerlo {

namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The host of "scheme://host[:port][/…]", or empty when the authority is missing or carries user information.
std::string hostOf(const std::string& rest) {
    const auto end = rest.find_first_of("/?#");
    const std::string authority = rest.substr(0, end);
    if (authority.empty() || authority.find('@') != std::string::npos) return {};
    if (authority.front() == '[') {
        const auto close = authority.find(']');
        return close == std::string::npos ? std::string{} : authority.substr(0, close + 1);
    }
    return authority.substr(0, authority.find(':'));
}

} // namespace

bool isFetchableAddress(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const std::string lower = lowered(url);
    if (lower.rfind("https://", 0) == 0) return !hostOf(lower.substr(8)).empty();
    if (lower.rfind("http://", 0) == 0) {
        const std::string host = hostOf(lower.substr(7));
        return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
    }
    return false;
}

} // namespace aerlo
