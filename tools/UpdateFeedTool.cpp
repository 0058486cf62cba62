// aerlo-update-feed: keys and signed feeds for trying the updater against a local server.
//
//     aerlo-update-feed keygen <secret-key-file>          writes a new secret key (mode 0600), prints the public key
//     aerlo-update-feed feed <secret-key-file> <version> <build> <url> <package-file>
//                                                          prints a feed offering the package, signed with the key
//
// The keys it makes are for testing: the maker's release key never lives in this repository.

#include <fstream>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sodium.h>
#include <string>
#include <sys/stat.h>

namespace {

// sodium's length includes a closing zero byte, which the resize drops. A 32-byte public key needs
// 45 characters with it and gives a text of 44.
std::string base64(const unsigned char* bytes, std::size_t size) {
    std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    text.resize(text.size() - 1);
    return text;
}

// Binary mode keeps every byte as it is, which matters because keys are measured and packages
// signed from this string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The signature is detached: it holds none of the message, so a checker needs the same bytes
// again. Its length is fixed, hence the nullptr. The key must point to crypto_sign_SECRETKEYBYTES
// bytes, which callers have to ensure.
std::string sign(const std::string& message, const unsigned char* secretKey) {
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(message.data()), message.size(),
                         secretKey);
    return base64(signature, sizeof signature);
}

int keygen(const std::string& path) {
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    {
        // Opening comes first because chmod needs an existing file, and the mode is narrowed
        // before the key is written. A file already at this path is emptied, so its old key is
        // lost.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        ::chmod(path.c_str(), 0600);
        out.write(reinterpret_cast<const char*>(secretKey), sizeof secretKey);
        if (!out) throw std::runtime_error("cannot write " + path);
    }
    // Unlike a plain memset, this call isn't optimised away when the buffer is not used again.
    sodium_memzero(secretKey, sizeof secretKey);
    std::cout << base64(publicKey, sizeof publicKey) << "\n";
    return 0;
}

int feed(const std::string& keyPath, const std::string& version, long long build, const std::string& url,
         const std::string& packagePath) {
    const std::string secretKey = readFile(keyPath);
    // sign reads this many bytes through a bare pointer, so a file of another length must stop
    // here.
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES) throw std::runtime_error("not a secret key: " + keyPath);
    // Points into secretKey, which therefore has to stay alive and unchanged until the last
    // signature.
    const auto* key = reinterpret_cast<const unsigned char*>(secretKey.data());
    const std::string package = readFile(packagePath);
    // This signature covers the package's bytes only. Version, build, address and length are
    // covered by the one over the payload.
    const nlohmann::json item{{"version", version}, {"build", build},           {"url", url},
                              {"length", package.size()}, {"signature", sign(package, key)}};
    // Dumped once and then carried as a string, so the signature matches the exact text a reader
    // receives. Nested as an object, it could be written with other spacing or key order and no
    // longer match.
    const std::string payload = nlohmann::json{{"items", nlohmann::json::array({item})}}.dump();
    std::cout << nlohmann::json{{"payload", payload}, {"signature", sign(payload, key)}}.dump() << "\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Must come before any other sodium call. It returns 1 when already initialised, so only a
    // negative result is a failure.
    if (sodium_init() < 0) return 1;
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "keygen" && argc == 3) return keygen(argv[2]);
        // A build that doesn't start with a number makes stoll throw, which ends in the handler
        // below with status 1.
        if (command == "feed" && argc == 7) return feed(argv[2], argv[3], std::stoll(argv[4]), argv[5], argv[6]);
    } catch (const std::exception& error) {
        std::cerr << "aerlo-update-feed: " << error.what() << "\n";
        return 1;
    }
    std::cerr << "usage: aerlo-update-feed keygen <secret-key-file>\n"
                 "       aerlo-update-feed feed <secret-key-file> <version> <build> <url> <package-file>\n";
    // Reached by an unknown command or a wrong number of arguments; failures while running return
    // 1 instead.
    return 2;
}
