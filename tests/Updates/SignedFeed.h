/*
 * Makes throwaway signing keys and uses them to build signed update feeds as JSON text. The item
 * list is dumped to a string first, that string is signed, and string and signature go side by
 * side into an outer object. Each item also carries the length and signature of its package bytes,
 * so a test can serve other bytes later and break the match.
 */
#pragma once

// Keys made for the test at hand, and feeds and packages signed with them.

#include "Updates/UpdateFeed.h"

#include <nlohmann/json.hpp>
#include <sodium.h>
#include <string>
#include <vector>

namespace aerlo::testing {

struct TestKeys {
    UpdatePublicKey publicKey{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};

    static TestKeys make() {
        // A repeated sodium_init returns 1, not an error, so a test may make several key pairs.
        if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
        TestKeys keys;
        crypto_sign_keypair(keys.publicKey.data(), keys.secretKey.data());
        return keys;
    }

    std::string signBase64(const std::string& message) const {
        unsigned char signature[crypto_sign_BYTES];
        crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message.data()),
                             message.size(), secretKey.data());
        return base64(signature, sizeof signature);
    }
    std::string publicBase64() const { return base64(publicKey.data(), publicKey.size()); }

    static std::string base64(const unsigned char* bytes, std::size_t size) {
        // The encoded length counts a terminating zero: a 64-byte signature needs 89 characters
        // here and ends as 88.
        std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
        text.resize(text.size() - 1); // the terminating zero
        return text;
    }
};

struct FeedEntry {
    std::string version;
    std::int64_t build;
    std::string url;
    std::string package;                 // the bytes served at `url`
    const TestKeys* packageSigner = nullptr; // the feed's signer when none
};

// The feed document listing `entries`, signed by `signer`.
inline std::string signedFeed(const TestKeys& signer, const std::vector<FeedEntry>& entries) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& entry : entries)
        items.push_back({{"version", entry.version},
                         {"build", entry.build},
                         {"url", entry.url},
                         {"length", entry.package.size()},
                         {"signature", (entry.packageSigner ? *entry.packageSigner : signer).signBase64(entry.package)}});
    // Embedded as a string, the payload reaches the reader byte for byte as it was signed.
    const std::string payload = nlohmann::json{{"items", items}}.dump();
    return nlohmann::json{{"payload", payload}, {"signature", signer.signBase64(payload)}}.dump();
}

} // namespace aerlo::testing
