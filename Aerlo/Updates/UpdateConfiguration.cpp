/*
 * Settles where updates and release notes are fetched from and which key is trusted. It starts
 * from the built-in values and replaces each address only when the environment's one passes
 * isFetchableAddress, so a refused address leaves the built-in value standing.
 */
#include "Updates/UpdateConfiguration.h"

#include "Platform/HttpFetch.h"

namespace aerlo {

bool isLoopbackAddress(const std::string& url) {
    // Plain http is fetchable only on this machine, so the same host over http tells the answer.
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    return isFetchableAddress("http" + url.substr(scheme));
}

UpdateConfiguration UpdateConfiguration::resolve(
    const BuiltIn& builtIn, const std::function<std::optional<std::string>(const char*)>& environment) {
    UpdateConfiguration configuration{builtIn.feedUrl, updatePublicKey(builtIn.publicKeyBase64),
                                      builtIn.releaseNotesUrl};
    const auto feed = environment("AERLO_UPDATE_FEED");
    const auto key = environment("AERLO_UPDATE_PUBLIC_KEY");
    if (feed && isFetchableAddress(*feed)) {
        configuration.feedUrl = *feed;
        // Nested under the feed check on purpose: an https feed elsewhere still has to be signed
        // with the built-in key. A loopback feed with a key that does not decode leaves no key at
        // all, not the built-in one.
        if (key && isLoopbackAddress(*feed)) configuration.publicKey = updatePublicKey(*key);
    }
    if (const auto notes = environment("AERLO_RELEASE_NOTES_URL"); notes && isFetchableAddress(*notes))
        configuration.releaseNotesUrl = *notes;
    return configuration;
}

} // namespace aerlo
