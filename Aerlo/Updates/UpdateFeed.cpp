/*
 * Reads the signed update feed and picks an update from it. readSignedFeed takes the raw body
 * through a nesting check, the envelope, the signature and only then the list inside, where each
 * record becomes an UpdateItem. newestUpdate chooses among those items by build number, and
 * packageFileName derives a local name from the chosen item's address. Failures in the feed's form
 * or signature leave as UpdateFeedError, whose kind tells the two apart.
 */
#include "Updates/UpdateFeed.h"

#include "Platform/HttpFetch.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <sodium.h>

namespace aerlo {

namespace {

using Json = nlohmann::json;

// Succeeds only when the whole text decodes to exactly N bytes. With no ignore list and no end
// pointer, libsodium refuses spaces, line breaks and trailing characters; a longer value does not
// fit the buffer, and a shorter one fails the length test. The original variant expects padding,
// so 32 bytes take 44 characters and 64 bytes take 88.
template <std::size_t N> std::optional<std::array<unsigned char, N>> fromBase64(std::string_view text) {
    std::array<unsigned char, N> bytes{};
    std::size_t length = 0;
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        length != N)
        return std::nullopt;
    return bytes;
}

[[noreturn]] void malformed(const std::string& what) {
    throw UpdateFeedError(UpdateFeedError::Kind::malformed, what);
}

std::string stringAt(const Json& record, const char* key) {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_string()) malformed(std::string("\"") + key + "\" is not a string");
    return found->get<std::string>();
}

// One bad field throws and so refuses the whole feed, unlike an unfetchable address, which merely
// drops its item in readSignedFeed.
UpdateItem readItem(const Json& record) {
    if (!record.is_object()) malformed("an item is not an object");
    UpdateItem item;
    item.version = stringAt(record, "version");
    item.url = stringAt(record, "url");
    const auto build = record.find("build");
    const auto length = record.find("length");
    if (build == record.end() || !build->is_number_integer()) malformed("\"build\" is not an integer");
    // The parser stores whole numbers from zero up as unsigned, so -1 and 1.5 are both refused
    // here, while the build above may be negative.
    if (length == record.end() || !length->is_number_unsigned()) malformed("\"length\" is not a size");
    item.build = build->get<std::int64_t>();
    item.length = length->get<std::uint64_t>();
    const auto signature = fromBase64<64>(stringAt(record, "signature"));
    if (!signature) malformed("\"signature\" is not a signature");
    item.signature = *signature;
    return item;
}

// The envelope is one object of strings; a feed nested deeper than this is not one, and is refused before the
// parser builds its values (a megabyte of "[" would cost the main thread most of a second).
constexpr std::size_t deepestEnvelope = 8;

// Walks the text without building anything and stops at the first value nested past `deepestEnvelope`.
struct NestingCheck final : nlohmann::json_sax<Json> {
    std::size_t depth = 0;
    bool tooDeep = false;
    bool enter() {
        // The envelope itself is depth 1, so eight nested levels pass and the ninth sets the flag.
        // Returning false stops the parser at once, so no later value can overwrite the flag.
        tooDeep = ++depth > deepestEnvelope;
        return !tooDeep;
    }
    bool leave() {
        --depth;
        return true;
    }
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return leave(); }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override { return leave(); }
    // Broken text also ends the walk with false, but leaves `tooDeep` unset; readSignedFeed picks
    // its message by that difference.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
};

} // namespace

std::string UpdateItem::displayText() const { return version + " (" + std::to_string(build) + ")"; }

std::optional<UpdatePublicKey> updatePublicKey(std::string_view base64) { return fromBase64<32>(base64); }

bool isSignedBy(std::string_view message, const UpdateSignature& signature, const UpdatePublicKey& key) {
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure, and calling it before each check is fine. Failure counts as "not signed".
    if (sodium_init() < 0) return false;
    return crypto_sign_verify_detached(signature.data(), reinterpret_cast<const unsigned char*>(message.data()),
                                       message.size(), key.data()) == 0;
}

std::vector<UpdateItem> readSignedFeed(std::string_view body, const UpdatePublicKey& key) {
    NestingCheck nesting;
    if (!Json::sax_parse(body, &nesting))
        malformed(nesting.tooDeep ? "the feed is nested deeper than a feed is" : "the feed is not JSON");
    // The same text has just passed the parser in the nesting check, so a syntax error is not
    // expected here, whereas the payload below is parsed for the first time and needs its own
    // catch.
    const Json envelope = Json::parse(body);
    if (!envelope.is_object()) malformed("the feed is not an object");
    const std::string payload = stringAt(envelope, "payload");
    const auto signature = fromBase64<64>(stringAt(envelope, "signature"));
    // Nothing of the payload is read before its signature holds.
    if (!signature || !isSignedBy(payload, *signature, key))
        throw UpdateFeedError(UpdateFeedError::Kind::badSignature, "the feed is not signed by the maker's key");
    Json list;
    try {
        list = Json::parse(payload);
    } catch (const Json::parse_error&) {
        malformed("the feed's list is not JSON");
    }
    // The order matters: `contains` is false for a missing key, and only then is `[]` reached,
    // which would otherwise insert a null "items" into this non-const object.
    if (!list.is_object() || !list.contains("items") || !list["items"].is_array()) malformed("no items");
    std::vector<UpdateItem> items;
    for (const auto& record : list["items"]) {
        auto item = readItem(record);
        if (isFetchableAddress(item.url)) items.push_back(std::move(item));
    }
    return items;
}

// Compares build numbers, never version texts. With build 45 running and 46, 48 and 47 on offer it
// returns 48; a build equal to the running one is no update, and of two equal builds the first in
// the list stays.
std::optional<UpdateItem> newestUpdate(const std::vector<UpdateItem>& items, std::int64_t runningBuild) {
    std::optional<UpdateItem> newest;
    for (const auto& item : items)
        if (item.build > runningBuild && (!newest || item.build > newest->build)) newest = item;
    return newest;
}

std::string packageFileName(const UpdateItem& item) {
    std::string_view path = item.url;
    // The query and fragment go first, since a '/' inside them would otherwise be taken for the
    // last one of the path.
    path = path.substr(0, path.find_first_of("?#"));
    const auto slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    // Unwanted characters are dropped, not replaced: "My%20App.tar.gz" becomes "My20App.tar.gz".
    // Leading dots are stripped afterwards because this step can bring a dot to the front. The
    // lambda takes unsigned char because std::isalnum is undefined for negative values.
    name.erase(std::remove_if(name.begin(), name.end(),
                              [](unsigned char c) { return !(std::isalnum(c) || c == '.' || c == '-' || c == '_'); }),
               name.end());
    while (!name.empty() && name.front() == '.') name.erase(name.begin());
    // Reached for an address ending in '/' or a last part made only of dots. The version comes
    // from the feed, so it is filtered too; the fixed prefix keeps the result from being empty.
    if (name.empty()) {
        name = "Aerlo-" + item.version;
        name.erase(std::remove_if(name.begin(), name.end(),
                                  [](unsigned char c) { return !(std::isalnum(c) || c == '.' || c == '-'); }),
                   name.end());
    }
    return name;
}

} // namespace aerlo
