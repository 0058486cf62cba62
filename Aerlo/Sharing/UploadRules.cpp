/*
 * Decides when a report may be sent and which address it goes to. The schedule is a pure check of
 * a situation against the current time, so its caller has to record attempts and successes. The
 * address comes from the environment or the settings and passes one validation before the report
 * path is appended.
 */
#include "Sharing/UploadRules.h"

#include "Platform/UserDefaults.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace aerlo {
namespace {

// The digits-and-dots check keeps a name that merely starts with "127." from passing as loopback.
bool isLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && std::all_of(host.begin(), host.end(), [](char c) {
                return c == '.' || (c >= '0' && c <= '9');
            }));
}

bool isHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '[' || c == ']' || c == ':';
}

} // namespace

// A negative elapsed time, as after the clock is set back, counts as long enough; otherwise the
// wait would stretch until the clock caught up.
bool isLongerSince(Date now, Date since, double seconds) {
    const double elapsed = now.secondsSince(since);
    return elapsed > seconds || elapsed < 0;
}

bool UploadSchedule::isDue(const Situation& s, Date now) {
    // With no successful upload yet, distantPast makes the last wait count as over.
    return s.sharesAnything && !s.isSending && s.hasLoaded && s.hasFans && isLongerSince(now, s.launched, afterLaunch) &&
           s.hasSensors && s.helperSettled && isLongerSince(now, s.lastAttempt, afterAttempt) &&
           isLongerSince(now, s.lastSent.value_or(distantPast), afterSuccess);
}

namespace reportEndpoint {

std::optional<std::string> fromBase(std::string_view base) {
    while (base.ends_with('/')) base.remove_suffix(1);
    std::string_view rest;
    bool secure = false;
    if (base.starts_with("https://")) {
        rest = base.substr(8);
        secure = true;
    } else if (base.starts_with("http://")) {
        rest = base.substr(7);
    } else {
        return std::nullopt;
    }
    // A host and an optional port only: no user information, path, query or fragment.
    if (rest.empty() || !std::all_of(rest.begin(), rest.end(), isHostCharacter)) return std::nullopt;
    std::string_view host = rest;
    // Brackets are looked for before the colon because an IPv6 host contains colons itself:
    // "[::1]:8080" gives "[::1]", where cutting at the first colon would leave "[".
    if (const auto bracket = rest.find(']'); rest.starts_with('[') && bracket != std::string_view::npos) {
        host = rest.substr(0, bracket + 1);
    } else if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
    }
    // Plain http is accepted for loopback hosts only. The host can still be empty here, as when
    // the base holds just a port.
    if (host.empty() || (!secure && !isLoopbackHost(host))) return std::nullopt;
    return std::string(base) + std::string(path);
}

std::optional<std::string> configured(const UserDefaults& defaults) {
    // A non-empty variable decides alone: if it is invalid the result is none, and the stored
    // setting is not tried.
    if (const char* variable = std::getenv(environmentVariable); variable && *variable) return fromBase(variable);
    if (const auto setting = defaults.string(settingKey)) return fromBase(*setting);
    return std::nullopt;
}

} // namespace reportEndpoint
} // namespace aerlo
