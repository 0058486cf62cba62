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

bool isLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "[::1]" || host == "localhost"; }

bool isHttps(const std::string& lower) { return lower.rfind("https://", 0) == 0; }

// The lowered host of an http(s) address.
std::string hostOfAddress(const std::string& lower) { return hostOf(lower.substr(isHttps(lower) ? 8 : 7)); }

} // namespace

bool isFetchableAddress(const std::string& url) {
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    const std::string lower = lowered(url);
    if (isHttps(lower)) return !hostOfAddress(lower).empty();
    if (lower.rfind("http://", 0) == 0) return isLoopbackHost(hostOfAddress(lower));
    return false;
}

bool isAllowedRedirect(const std::string& start, const std::string& target) {
    if (!isFetchableAddress(start) || !isFetchableAddress(target)) return false;
    const std::string from = lowered(start), to = lowered(target);
    if (isHttps(from) && !isHttps(to)) return false;
    return isLoopbackHost(hostOfAddress(from)) == isLoopbackHost(hostOfAddress(to));
}

} // namespace aerlo
