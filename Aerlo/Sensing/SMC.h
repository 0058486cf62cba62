#pragma once

#include "Platform/SmcTransport.h"
#include "Sensing/FanModeIO.h"
#include "Sensing/SMCParamStruct.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace aerlo {

// What a read returns: the key as asked, its four-character type ("flt ", "ui8 ", ...) and its value bytes.
struct SMCValue {
    std::string key;
    std::string type;
    std::vector<std::uint8_t> bytes;
};

// Every failure of the SMC; what() is the description shown to the user.
class SMCError : public std::runtime_error {
public:
    enum class Kind { openFailed, callFailed, smcResult, unsupportedType, serviceNotFound };

    static SMCError openFailed(std::int32_t kernReturn);
    static SMCError callFailed(std::string key, std::int32_t kernReturn);
    static SMCError smcResult(std::string key, std::uint8_t result);
    static SMCError unsupportedType(std::string key, std::string type);
    static SMCError serviceNotFound();

    Kind kind() const { return kind_; }
    const std::string& key() const { return key_; }
    // The kernel return code (openFailed, callFailed) or the controller's result byte (smcResult).
    std::int64_t code() const { return code_; }
    const std::string& type() const { return type_; }

private:
    SMCError(Kind kind, std::string description, std::string key, std::int64_t code, std::string type);

    Kind kind_;
    std::string key_;
    std::int64_t code_;
    std::string type_;
};

// The path to the System Management Controller: one instance per owner, used from that owner's queue only.
class SMC : public FanModeIO {
public:
    // Opens the SMC through the system's transport; throws SMCError (serviceNotFound or openFailed).
    SMC();
    explicit SMC(SmcTransport& transport);
    ~SMC() override = default;
    SMC(const SMC&) = delete;
    SMC& operator=(const SMC&) = delete;

    // One struct-method call; throws callFailed on a kernel error and smcResult on a non-zero result.
    SMCParamStruct call(const SMCParamStruct& request, const std::string& key);
    // The key's information, asked once and then served from the cache (failures are not cached).
    SMCParamStruct::KeyInfo keyInfo(std::uint32_t code, const std::string& key);
    SMCValue read(const std::string& key);
    // Encodes `value` by the key's type (clamped where the type needs it) and writes it.
    void write(const std::string& key, double value) override;
    // `read` then `decode`: none when the read throws or the value does not decode.
    std::optional<double> readNumber(const std::string& key) override;
    // Writes each key in order, all in one exchange, as `write` would one by one; throws the first key's
    // error after every write was sent.
    struct Write {
        std::string key;
        double value;
    };
    void writeAll(std::span<const Write> writes);

    // More than any Mac's controller holds (a few thousand keys, a handful of fans): a count read above it is
    // one the SMC got wrong.
    static constexpr std::uint32_t mostKeys = 16384;
    static constexpr int mostFans = 8;

    // Every key the controller lists, in index order; an index that fails is skipped; none when the count does
    // not read or is past `mostKeys`. Never throws.
    std::vector<std::string> allKeys();
    // "FNum", or 0 when unreadable or past `mostFans`. Never throws.
    int fanCount();
    // The fan count, or none with the SMC's error text when "FNum" does not read or is past `mostFans`.
    struct FanCount {
        int count = 0;
        std::optional<std::string> error;
    };
    FanCount readFanCount();
    // "F<i>Md" when the controller knows it, else "F<i>md"; asked once per fan. Never throws.
    std::string fanModeKey(int fan) override;
    // The fan's mode key once `fanModeKey` has settled it, without asking the controller.
    std::optional<std::string> settledFanModeKey(int fan) const;

    // While one is alive, `readNumber` asks the controller for each key once and serves the same answer
    // again (a failure too); any write forgets them all, since a write can change what other keys hold. A
    // sampling pass or a control tick reads the same fan and temperature keys from several places.
    class ReadingPass {
    public:
        explicit ReadingPass(SMC& smc);
        ~ReadingPass();
        ReadingPass(const ReadingPass&) = delete;
        ReadingPass& operator=(const ReadingPass&) = delete;

    private:
        SMC& smc_;
    };

    // Inside a reading pass: reads in one exchange the keys whose information is already known, and keeps
    // for the pass what `readNumber` would have made of each answer. A key not known yet, or whose call did
    // not get through, is left for `readNumber` to ask alone as before. Outside a pass it does nothing.
    void prefetch(std::span<const std::string> keys);
    // What the reading pass holds for `key` (an answer or a failure), without asking the controller; none when
    // it holds nothing for it or no pass is under way.
    std::optional<std::optional<double>> passReading(const std::string& key) const;

    static std::uint32_t fourCharCode(std::string_view key);
    // The four bytes as ASCII, most significant first; "????" when any byte is not ASCII.
    static std::string keyText(std::uint32_t code);
    static std::optional<double> decode(std::string_view type, std::span<const std::uint8_t> bytes);
    // The bytes a write of `value` sends for `type`, or none when the type cannot be written.
    static std::optional<std::vector<std::uint8_t>> encode(std::string_view type, double value);

private:
    struct PassReading {
        std::optional<double> value;
        std::uint64_t pass = 0;
    };
    // One prefetch's exchange.
    struct Batch {
        std::vector<std::uint32_t> codes;
        std::vector<SMCParamStruct::KeyInfo> infos;
        std::vector<SmcRecord> requests;
        std::vector<SmcRecord> replies;
        std::vector<std::int32_t> results;
    };

    void forgetPassReadings();
    std::optional<std::optional<double>> passReading(std::uint32_t code) const;
    void keepPassReading(std::uint32_t code, std::optional<double> value);

    std::unique_ptr<SmcConnection> connection_;
    std::unordered_map<std::uint32_t, SMCParamStruct::KeyInfo> keyInfoCache_;
    std::unordered_map<int, std::string> fanModeKeys_;
    int readingPasses_ = 0;
    std::unordered_map<std::uint32_t, PassReading> passReadings_;
    std::uint64_t currentPass_ = 0;
    Batch batch_;
};

// Fan i's key with the given suffix: fanKey(0, "Ac") is "F0Ac".
std::string fanKey(int fan, std::string_view suffix);

// Fan i's position between its minimum and maximum speed, 0…1; none when unreadable or without a range.
std::optional<double> fanLevel(SMC& smc, int fan);
// The same from readings already taken: none when one is missing or not finite, or maximum ≤ minimum.
std::optional<double> fanLevel(std::optional<double> actual, std::optional<double> minimum,
                               std::optional<double> maximum);
// The mean level of the fans that have one; none when no fan has one.
std::optional<double> meanFanLevel(SMC& smc);
std::optional<double> meanFanLevel(const std::vector<std::optional<double>>& levels);
// "PSTR" in watts; none when unreadable, not finite or negative.
std::optional<double> systemPower(SMC& smc);

} // namespace aerlo
