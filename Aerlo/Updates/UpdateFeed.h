#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo {

// The update feed: a signed list of published versions, each with its package and the package's own
// signature. Both signatures are Ed25519 by the maker's key, whose public half the app carries, so neither a
// changed feed nor a changed package is ever taken for the maker's.
//
//     {"payload": "<the list, as JSON text>", "signature": "<base64 signature of the payload's bytes>"}
//     payload: {"items": [{"version": "1.1", "build": 46, "url": "https://…/Aerlo-1.1.tar.gz",
//                          "length": 1234567, "signature": "<base64 signature of the package>"}]}
using UpdatePublicKey = std::array<unsigned char, 32>;
using UpdateSignature = std::array<unsigned char, 64>;

struct UpdateItem {
    std::string version; // the display version, such as 1.1
    std::int64_t build = 0;
    std::string url;
    std::uint64_t length = 0;
    UpdateSignature signature{};

    // "1.1 (46)": the display version and the build.
    std::string displayText() const;
};

struct UpdateFeedError : std::runtime_error {
    enum class Kind { malformed, badSignature };
    UpdateFeedError(Kind kind, const std::string& what) : std::runtime_error(what), kind(kind) {}
    Kind kind;
};

// The key from its base64 text; none unless it is exactly 32 bytes.
std::optional<UpdatePublicKey> updatePublicKey(std::string_view base64);
// Whether `signature` is the key's Ed25519 signature of `message`.
bool isSignedBy(std::string_view message, const UpdateSignature& signature, const UpdatePublicKey& key);

// The items of a feed whose payload the key signed; throws UpdateFeedError otherwise (malformed, before anything
// is parsed, for a text nested deeper than the envelope could be). Items whose package address is not https
// (or loopback http) are left out.
std::vector<UpdateItem> readSignedFeed(std::string_view body, const UpdatePublicKey& key);
// The item with the highest build above `runningBuild`, if any.
std::optional<UpdateItem> newestUpdate(const std::vector<UpdateItem>& items, std::int64_t runningBuild);
// A file name for the package from the last part of its address, reduced to letters, digits, '.', '-' and
// '_' and never hidden; "Aerlo-<version>" when nothing usable is left.
std::string packageFileName(const UpdateItem& item);

} // namespace aerlo
