/*
 * Moves typed values between the app and the Mac's System Management Controller over one transport
 * connection. A read or write first needs the key's information, cached for the life of the
 * object: its size goes into the request and its type picks the decoding or encoding. During a
 * reading pass, `prefetch` and `readNumber` share one table of answers, and a write makes that
 * table stale by raising the pass number. `read`, `write` and `writeAll` throw on failure, while
 * the number, level and power helpers built on `readNumber` turn failure into an empty result or a
 * zero fan count.
 */
#include "Sensing/SMC.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <limits>

namespace aerlo {

// The transport tells a reply that does not fit its request by these places of the record.
static_assert(offsetof(SMCParamStruct, key) == 0 && sizeof(SMCParamStruct::key) == smcKeySize);
static_assert(offsetof(SMCParamStruct, data8) == smcCommandOffset);
static_assert(SMCCommand::keyAtIndex == smcKeyAtIndexCommand);

SMCError::SMCError(Kind kind, std::string description, std::string key, std::int64_t code, std::string type)
    : std::runtime_error(std::move(description)), kind_(kind), key_(std::move(key)), code_(code),
      type_(std::move(type)) {}

SMCError SMCError::openFailed(std::int32_t kernReturn) {
    // The cast to unsigned prints a negative kernel code in its usual hex form, so -536870206
    // shows as 0xe00002c2; `code()` still returns the signed value.
    return SMCError(Kind::openFailed, fmt::format("Could not open AppleSMC (0x{:x})", std::uint32_t(kernReturn)), {},
                    kernReturn, {});
}

SMCError SMCError::callFailed(std::string key, std::int32_t kernReturn) {
    // The text gets its own statement because the next one moves `key`. Arguments of one call are
    // evaluated in unspecified order, so formatting there could use an already emptied string.
    auto text = fmt::format("SMC call for {} failed (0x{:x})", key, std::uint32_t(kernReturn));
    return SMCError(Kind::callFailed, std::move(text), std::move(key), kernReturn, {});
}

SMCError SMCError::smcResult(std::string key, std::uint8_t result) {
    auto text = fmt::format("SMC rejected {} (result 0x{:x})", key, result);
    return SMCError(Kind::smcResult, std::move(text), std::move(key), result, {});
}

SMCError SMCError::unsupportedType(std::string key, std::string type) {
    auto text = fmt::format("Unsupported SMC type '{}' for {}", type, key);
    return SMCError(Kind::unsupportedType, std::move(text), std::move(key), 0, std::move(type));
}

SMCError SMCError::serviceNotFound() {
    return SMCError(Kind::serviceNotFound, "AppleSMC service not found", {}, 0, {});
}

namespace {

SMCParamStruct readRequest(std::uint32_t code, const SMCParamStruct::KeyInfo& info) {
    SMCParamStruct request;
    request.key = code;
    request.keyInfo.dataSize = info.dataSize;
    request.data8 = SMCCommand::readKey;
    return request;
}

SMCValue valueRead(const std::string& key, const SMCParamStruct::KeyInfo& info, const SMCParamStruct& reply) {
    // The size comes from the controller, so it is capped at the reply's buffer; a larger one
    // would copy bytes from beyond it.
    const std::size_t count = std::min<std::size_t>(info.dataSize, sizeof(reply.bytes));
    return SMCValue{key, SMC::keyText(info.dataType), std::vector<std::uint8_t>(reply.bytes, reply.bytes + count)};
}

} // namespace

SMC::SMC() : SMC(SmcTransport::system()) {}

SMC::SMC(SmcTransport& transport) {
    SmcOpenResult opened = transport.open();
    if (!opened.serviceFound) throw SMCError::serviceNotFound();
    // A success code without a connection also counts as a failure to open. After construction
    // `connection_` is therefore never null, which the other methods rely on when they use it
    // unchecked.
    if (opened.kernReturn != KernReturn::success || !opened.connection) throw SMCError::openFailed(opened.kernReturn);
    connection_ = std::move(opened.connection);
}

SMCParamStruct SMC::call(const SMCParamStruct& request, const std::string& key) {
    SmcRecord in{};
    SmcRecord out{};
    std::memcpy(in.data(), &request, sizeof(request));
    const std::int32_t kernReturn = connection_->call(smcStructSelector, in, out);
    // Two layers can fail: the kernel code says whether the exchange took place, the result byte
    // whether the controller accepted the request. The reply is interpreted after the first check,
    // since a failed exchange need not have filled it.
    if (kernReturn != KernReturn::success) throw SMCError::callFailed(key, kernReturn);
    SMCParamStruct reply;
    std::memcpy(&reply, out.data(), sizeof(reply));
    if (reply.result != SMCResult::success) throw SMCError::smcResult(key, reply.result);
    return reply;
}

SMCParamStruct::KeyInfo SMC::keyInfo(std::uint32_t code, const std::string& key) {
    if (auto cached = keyInfoCache_.find(code); cached != keyInfoCache_.end()) return cached->second;
    SMCParamStruct request;
    request.key = code;
    request.data8 = SMCCommand::keyInfo;
    const SMCParamStruct::KeyInfo info = call(request, key).keyInfo;
    // Reached when the call did not throw, so a failed key is asked again next time. `prefetch`
    // depends on these entries, as it skips keys that have none.
    keyInfoCache_.emplace(code, info);
    return info;
}

// Costs two exchanges for a key seen for the first time and one afterwards. It neither consults
// nor fills the readings held by a pass.
SMCValue SMC::read(const std::string& key) {
    const std::uint32_t code = fourCharCode(key);
    const SMCParamStruct::KeyInfo info = keyInfo(code, key);
    return valueRead(key, info, call(readRequest(code, info), key));
}

namespace {

SMCParamStruct writeRequest(std::uint32_t code, const SMCParamStruct::KeyInfo& info,
                            const std::vector<std::uint8_t>& encoded) {
    SMCParamStruct request;
    request.key = code;
    // The size announced is the one the controller gave for the key, not the length of the encoded
    // bytes.
    request.keyInfo.dataSize = info.dataSize;
    request.data8 = SMCCommand::writeKey;
    std::copy_n(encoded.begin(), std::min(encoded.size(), sizeof(request.bytes)), request.bytes);
    return request;
}

} // namespace

void SMC::write(const std::string& key, double value) {
    // Comes before anything that can throw: a write that reports an error may still have changed
    // the controller, so held readings are dropped either way.
    forgetPassReadings();
    const std::uint32_t code = fourCharCode(key);
    const SMCParamStruct::KeyInfo info = keyInfo(code, key);
    const std::string type = keyText(info.dataType);
    const auto encoded = encode(type, value);
    if (!encoded) throw SMCError::unsupportedType(key, type);
    call(writeRequest(code, info, *encoded), key);
}

void SMC::writeAll(std::span<const Write> writes) {
    if (writes.size() == 1) return write(writes.front().key, writes.front().value);
    forgetPassReadings();
    // One slot per write, in the caller's order. If write 1 has an unsupported type and write 0 is
    // later rejected by the controller, the error thrown at the end is that of write 0, although
    // it was found second.
    std::vector<std::optional<SMCError>> errors(writes.size());
    // Maps each request back to its write. With three writes of which the second cannot be
    // encoded, this holds 0 and 2, so reply 1 belongs to write 2.
    std::vector<std::size_t> sent;
    std::vector<SmcRecord> requests;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        const std::string& key = writes[i].key;
        try {
            const std::uint32_t code = fourCharCode(key);
            const SMCParamStruct::KeyInfo info = keyInfo(code, key);
            const std::string type = keyText(info.dataType);
            const auto encoded = encode(type, writes[i].value);
            if (!encoded) throw SMCError::unsupportedType(key, type);
            const SMCParamStruct request = writeRequest(code, info, *encoded);
            std::memcpy(requests.emplace_back().data(), &request, sizeof(request));
            sent.push_back(i);
        } catch (const SMCError& error) {
            // Recorded instead of thrown, so that one bad key does not keep the remaining writes
            // from being sent.
            errors[i] = error;
        }
    }
    if (!requests.empty()) {
        std::vector<SmcRecord> replies(requests.size());
        std::vector<std::int32_t> results(requests.size());
        connection_->callMany(smcStructSelector, requests, replies, results);
        for (std::size_t k = 0; k < sent.size(); ++k) {
            const std::string& key = writes[sent[k]].key;
            SMCParamStruct reply;
            std::memcpy(&reply, replies[k].data(), sizeof(reply));
            if (results[k] != KernReturn::success) {
                // The exchange broke: this one goes alone, as `write` would send it.
                try {
                    // Its error is caught here too, so the replies after this one are still
                    // examined and resent where needed.
                    write(key, writes[sent[k]].value);
                } catch (const SMCError& error) {
                    errors[sent[k]] = error;
                }
            } else if (reply.result != SMCResult::success) errors[sent[k]] = SMCError::smcResult(key, reply.result);
        }
    }
    for (auto& error : errors)
        if (error) throw *error;
}

std::optional<std::optional<double>> SMC::passReading(const std::string& key) const {
    return passReading(fourCharCode(key));
}

std::optional<double> SMC::readNumber(const std::string& key) {
    const std::uint32_t code = fourCharCode(key);
    // Unwraps the outer optional, which says whether the pass holds an answer. The inner one is
    // the answer itself, and when empty it is a remembered failure, returned without asking again.
    if (const auto known = passReading(code)) return *known;
    std::optional<double> number;
    try {
        const SMCValue value = read(key);
        number = decode(value.type, value.bytes);
    } catch (const SMCError&) {
    }
    // Failures are kept as well, so an unreadable key costs its calls once per pass unless a write
    // intervenes.
    if (readingPasses_ > 0) keepPassReading(code, number);
    return number;
}

// Does nothing for keys no one has asked about yet: their first `readNumber` caches the
// information, and later passes can then batch them.
void SMC::prefetch(std::span<const std::string> keys) {
    if (readingPasses_ == 0) return;
    // The batch's buffers are kept: a pass every second and a half would otherwise allocate them each time.
    Batch& batch = batch_;
    batch.codes.clear();
    batch.infos.clear();
    batch.requests.clear();
    for (const std::string& key : keys) {
        const std::uint32_t code = fourCharCode(key);
        const auto info = keyInfoCache_.find(code);
        // Without the information there is neither a size to request nor a type to decode by. Keys
        // already held by the pass and repeats within the list are dropped too, so each code is
        // sent once.
        if (info == keyInfoCache_.end() || passReading(code) ||
            std::find(batch.codes.begin(), batch.codes.end(), code) != batch.codes.end())
            continue;
        const SMCParamStruct request = readRequest(code, info->second);
        batch.codes.push_back(code);
        batch.infos.push_back(info->second);
        std::memcpy(batch.requests.emplace_back().data(), &request, sizeof(request));
    }
    if (batch.requests.empty()) return;
    // Resizing can leave bytes of an earlier batch in place, which is harmless because a reply is
    // looked at only when its own result reports success.
    batch.replies.resize(batch.requests.size());
    batch.results.assign(batch.requests.size(), 0);
    connection_->callMany(smcStructSelector, batch.requests, batch.replies, batch.results);
    for (std::size_t i = 0; i < batch.requests.size(); ++i) {
        // Nothing is kept for this key, which is what makes `readNumber` ask for it again.
        if (batch.results[i] != KernReturn::success) continue;
        SMCParamStruct reply;
        std::memcpy(&reply, batch.replies[i].data(), sizeof(reply));
        std::optional<double> number; // a result the controller refused reads as none, as in `readNumber`
        if (reply.result == SMCResult::success) {
            const std::size_t count = std::min<std::size_t>(batch.infos[i].dataSize, sizeof(reply.bytes));
            number = decode(keyText(batch.infos[i].dataType), std::span<const std::uint8_t>(reply.bytes, count));
        }
        keepPassReading(batch.codes[i], number);
    }
}

SMC::ReadingPass::ReadingPass(SMC& smc) : smc_(smc) {
    // Only the outermost pass starts afresh. A nested one raises the count from 1 to 2 and shares
    // the readings already taken.
    if (smc_.readingPasses_++ == 0) smc_.forgetPassReadings();
}

// Held readings need no clearing: `passReading` returns none while the count is 0, and the next
// outermost pass raises the pass number. The `SMC` must outlive the pass, which holds a reference
// to it.
SMC::ReadingPass::~ReadingPass() { --smc_.readingPasses_; }

// The entries stay for the next pass, which reads the same keys: only their pass number tells they are current.
void SMC::forgetPassReadings() { ++currentPass_; }

std::optional<std::optional<double>> SMC::passReading(std::uint32_t code) const {
    if (readingPasses_ == 0) return std::nullopt;
    const auto known = passReadings_.find(code);
    // An entry stored under pass 7 stops matching once a write raises the number to 8, and stays
    // ignored until a new reading overwrites it.
    if (known == passReadings_.end() || known->second.pass != currentPass_) return std::nullopt;
    return known->second.value;
}

void SMC::keepPassReading(std::uint32_t code, std::optional<double> value) {
    passReadings_.insert_or_assign(code, PassReading{value, currentPass_});
}

std::vector<std::string> SMC::allKeys() {
    std::vector<std::string> keys;
    const auto count = readNumber("#KEY");
    // A count past any real controller's is an answer the SMC got wrong: no listing rather than billions of calls.
    if (!count || !std::isfinite(*count) || *count < 1 || *count > mostKeys) return keys;
    // The range check above makes this conversion well defined; casting NaN or an out-of-range
    // double to an integer is undefined.
    const auto total = static_cast<std::uint32_t>(*count);
    keys.reserve(total);
    for (std::uint32_t index = 0; index < total; ++index) {
        SMCParamStruct request;
        request.data8 = SMCCommand::keyAtIndex;
        request.data32 = index;
        try {
            keys.push_back(keyText(call(request, "#" + std::to_string(index)).key));
        } catch (const SMCError&) {
            // One unreadable index leaves the rest of the listing intact.
        }
    }
    return keys;
}

namespace {

// Whether a decoded "FNum" is a fan count a Mac can have.
bool isFanCount(double value) { return std::isfinite(value) && value >= 0 && value < SMC::mostFans + 1; }

// A nonsensical count reads as no fans rather than as a flood of fan keys.
int countOfFans(std::optional<double> value) {
    // The bound is tested before truncation, so 8.5 passes and gives 8, while 9 gives 0. NaN and
    // infinity are stopped before the cast.
    if (!value || !isFanCount(*value)) return 0;
    return static_cast<int>(std::trunc(*value));
}

} // namespace

int SMC::fanCount() { return countOfFans(readNumber("FNum")); }

SMC::FanCount SMC::readFanCount() {
    FanCount result;
    std::optional<double> value;
    try {
        // Uses `read` rather than `readNumber`, which would swallow the error text wanted here; it
        // therefore asks the controller even when a pass holds the count. `this->` is needed
        // because the local variable hides the method.
        const SMCValue read = this->read("FNum");
        value = decode(read.type, read.bytes);
        if (!value) result.error = "The SMC's fan count could not be decoded";
        else if (!isFanCount(*value)) result.error = "The SMC's fan count is more than a Mac has";
    } catch (const SMCError& error) {
        result.error = error.what();
    }
    result.count = countOfFans(value);
    return result;
}

std::string SMC::fanModeKey(int fan) {
    if (const auto known = fanModeKeys_.find(fan); known != fanModeKeys_.end()) return known->second;
    const std::string upper = fanKey(fan, "Md");
    try {
        // Asks for the key's information as a test of existence, without reading or changing the
        // fan's mode. Success also caches that information for later reads and writes.
        keyInfo(fourCharCode(upper), upper);
        return fanModeKeys_[fan] = upper;
    } catch (const SMCError& error) {
        const std::string lower = fanKey(fan, "md");
        // Only the controller saying it has no such key settles it; anything else is asked again next time.
        if (error.kind() == SMCError::Kind::smcResult && error.code() == SMCResult::keyNotFound)
            fanModeKeys_[fan] = lower;
        // After a passing failure this is a provisional answer: it is not stored, so the next call
        // tries the upper-case form again.
        return lower;
    }
}

std::optional<std::string> SMC::settledFanModeKey(int fan) const {
    if (const auto known = fanModeKeys_.find(fan); known != fanModeKeys_.end()) return known->second;
    return std::nullopt;
}

std::uint32_t SMC::fourCharCode(std::string_view key) {
    // The UTF-8 bytes of the first four characters; continuation bytes (10xxxxxx) do not start a character.
    std::uint32_t code = 0;
    int characters = 0;
    for (unsigned char byte : key) {
        // Stops at the start of a fifth character. "FNum" gives 0x464E756D; a shorter key is not
        // padded, so its code has zero high bytes.
        if ((byte & 0xC0) != 0x80 && ++characters > 4) break;
        code = (code << 8) | byte;
    }
    return code;
}

std::string SMC::keyText(std::uint32_t code) {
    std::string text(4, '\0');
    for (int i = 0; i < 4; ++i) {
        const auto byte = static_cast<unsigned char>(code >> (8 * (3 - i)));
        if (byte > 0x7F) return "????";
        text[std::size_t(i)] = static_cast<char>(byte);
    }
    return text;
}

namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t count) {
    std::uint32_t value = 0;
    // The caller must have checked that `count` bytes exist; beyond four, the earliest would be
    // shifted out.
    for (std::size_t i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value;
}

// Clamps to 0…top (NaN to the top), then truncates toward zero.
std::uint32_t clampedWhole(double value, double top) {
    // NaN needs its own test because every ordered comparison with it is false, and it would
    // otherwise reach the cast.
    if (std::isnan(value) || value >= top) return static_cast<std::uint32_t>(top);
    if (value < 0) return 0;
    return static_cast<std::uint32_t>(std::trunc(value));
}

} // namespace

std::optional<double> SMC::decode(std::string_view type, std::span<const std::uint8_t> bytes) {
    if (type == "flt ") {
        if (bytes.size() < 4) return std::nullopt;
        // Floats arrive least significant byte first, unlike the integer types below. Bytes 00 00
        // 80 3F make 0x3F800000, which is 1.0. The result may be NaN or infinite, so callers check
        // for that.
        const std::uint32_t bits = std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 |
                                   std::uint32_t(bytes[2]) << 16 | std::uint32_t(bytes[3]) << 24;
        float value;
        std::memcpy(&value, &bits, sizeof(value));
        return double(value);
    }
    if (type == "ui8 " || type == "flag") {
        if (bytes.empty()) return std::nullopt;
        return double(bytes[0]);
    }
    if (type == "ui16") {
        if (bytes.size() < 2) return std::nullopt;
        return double(bigEndian(bytes, 2));
    }
    if (type == "ui32") {
        if (bytes.size() < 4) return std::nullopt;
        return double(bigEndian(bytes, 4));
    }
    if (type == "fpe2") {
        if (bytes.size() < 2) return std::nullopt;
        // The low two bits are the fraction: bytes 12 C0 make 4800, which is 1200.0.
        return double(bigEndian(bytes, 2)) / 4.0;
    }
    if (type == "sp78") {
        if (bytes.size() < 2) return std::nullopt;
        // The cast to 16 signed bits restores the sign before scaling: 2A 80 gives 42.5, and FF 80
        // gives -0.5 rather than 255.5.
        return double(static_cast<std::int16_t>(bigEndian(bytes, 2))) / 256.0;
    }
    return std::nullopt;
}

// Covers fewer types than `decode`: "ui32" and "sp78" can be read but yield none here, which the
// writers report as an unsupported type.
std::optional<std::vector<std::uint8_t>> SMC::encode(std::string_view type, double value) {
    if (type == "flt ") {
        const float single = static_cast<float>(value);
        std::uint32_t bits;
        std::memcpy(&bits, &single, sizeof(bits));
        return std::vector<std::uint8_t>{std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16),
                                         std::uint8_t(bits >> 24)};
    }
    if (type == "ui8 " || type == "flag") return std::vector<std::uint8_t>{std::uint8_t(clampedWhole(value, 255))};
    if (type == "ui16") {
        const std::uint32_t n = clampedWhole(value, 65535);
        return std::vector<std::uint8_t>{std::uint8_t(n >> 8), std::uint8_t(n)};
    }
    if (type == "fpe2") {
        // 16383 is the largest whole number that fits in the 14 bits above the fraction. Fractions
        // are dropped: 1200.7 becomes 1200 and is sent as 12 C0, which `decode` reads back as
        // 1200.
        const std::uint32_t n = clampedWhole(value, 16383);
        return std::vector<std::uint8_t>{std::uint8_t(n >> 6), std::uint8_t((n << 2) % 256)};
    }
    return std::nullopt;
}

std::string fanKey(int fan, std::string_view suffix) { return "F" + std::to_string(fan) + std::string(suffix); }

std::optional<double> fanLevel(SMC& smc, int fan) {
    // Each reading is taken only if the one before it succeeded, which spares calls for a fan that
    // cannot give a level.
    const auto actual = smc.readNumber(fanKey(fan, "Ac"));
    if (!actual) return std::nullopt;
    const auto minimum = smc.readNumber(fanKey(fan, "Mn"));
    if (!minimum) return std::nullopt;
    return fanLevel(actual, minimum, smc.readNumber(fanKey(fan, "Mx")));
}

std::optional<double> fanLevel(std::optional<double> actual, std::optional<double> minimum,
                               std::optional<double> maximum) {
    if (!actual || !minimum || !maximum || *maximum <= *minimum) return std::nullopt;
    // Needed besides the range check, since a NaN makes that comparison false and would slip
    // through it.
    if (!std::isfinite(*actual) || !std::isfinite(*minimum) || !std::isfinite(*maximum)) return std::nullopt;
    // With a range of 2000 to 6000, a speed of 3000 gives 0.25. A stopped fan lies below its
    // minimum and is clamped to 0.
    return std::clamp((*actual - *minimum) / (*maximum - *minimum), 0.0, 1.0);
}

std::optional<double> meanFanLevel(SMC& smc) {
    std::vector<std::optional<double>> levels;
    // The count is read once, before the loop. A fan without a level is still added, as an empty
    // entry that the averaging skips.
    for (int fan = 0, fans = smc.fanCount(); fan < fans; ++fan) levels.push_back(fanLevel(smc, fan));
    return meanFanLevel(levels);
}

std::optional<double> meanFanLevel(const std::vector<std::optional<double>>& levels) {
    double sum = 0;
    int count = 0;
    for (const auto& level : levels) {
        if (level) {
            sum += *level;
            ++count;
        }
    }
    // Fans without a level do not count as 0: levels of 0.2, none and 0.6 average 0.4. With no
    // level at all, returning none avoids dividing zero by zero.
    if (count == 0) return std::nullopt;
    return sum / count;
}

std::optional<double> systemPower(SMC& smc) {
    const auto watts = smc.readNumber("PSTR");
    // Zero watts is accepted as a reading; the finite check is needed because a float from the
    // controller is decoded as it comes.
    if (!watts || !std::isfinite(*watts) || *watts < 0) return std::nullopt;
    return watts;
}

} // namespace aerlo
