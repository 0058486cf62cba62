#pragma once

#include "Updates/UpdateFeed.h"

#include <functional>
#include <optional>
#include <string>

namespace aerlo {

// Where the updater and the release notes look, and the key the updater trusts. The build carries the
// maker's values; the environment may point both at a server on this machine for testing
// ("AERLO_UPDATE_FEED" with "AERLO_UPDATE_PUBLIC_KEY", "AERLO_RELEASE_NOTES_URL"). Another key is taken only
// together with a loopback feed, so the environment can never make the app trust a foreign server.
struct UpdateConfiguration {
    std::string feedUrl;
    std::optional<UpdatePublicKey> publicKey; // none: the updater has no key and checks nothing
    std::string releaseNotesUrl;

    struct BuiltIn {
        std::string feedUrl;
        std::string publicKeyBase64;
        std::string releaseNotesUrl;
    };
    static UpdateConfiguration resolve(const BuiltIn& builtIn,
                                       const std::function<std::optional<std::string>(const char*)>& environment);
};

// Whether `url` names a server on this machine (http or https to 127.0.0.1, ::1 or localhost).
bool isLoopbackAddress(const std::string& url);

} // namespace aerlo
