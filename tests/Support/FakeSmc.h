/*
 * Answers SMC requests from memory. A request reaches `Connection::call` as a raw record, is
 * logged, passes the kernel-level faults, and is then answered by `serve` from the key table. The
 * table, faults and log sit in one `State` shared by the fake and its connections, so a change the
 * test makes after opening shows in the next call. `State` has no lock, so the test and the code
 * under test must not touch it at the same time.
 */
#pragma once

// An in-memory SMC for unit tests of code over `SMC`: a key table served through the `SmcTransport`
// interface, with the controller's result codes, call counts and switchable faults.
//
//     FakeSmc smc;
//     smc.setNumber("FNum", "ui8 ", 2);
//     SMC opened(smc.transport());

#include "Platform/SmcTransport.h"
#include "Sensing/SMCParamStruct.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace aerlo::testing {

class FakeSmc {
public:
    struct Key {
        std::string type;                // four characters, e.g. "flt "
        std::vector<std::uint8_t> bytes; // the value; its length is the key's data size unless `size` is set
        // Lets a key declare a size that differs from its stored bytes; reads and writes must then
        // name this size.
        std::optional<std::uint32_t> size;
        std::optional<std::uint32_t> rawType; // overrides `type`, for type bytes that are not ASCII
    };

    // Decides a write: return a result code (0 accepts; the bytes are then stored).
    using WriteRule = std::function<std::uint8_t(const std::string& key, const std::vector<std::uint8_t>& bytes)>;

    FakeSmc() : state_(std::make_shared<State>()) {}

    SmcTransport& transport() { return transport_; }

    // A new key takes the next index; setting an existing key again replaces its value but keeps
    // its index.
    void set(const std::string& key, Key value) {
        if (!state_->keys.count(key)) state_->order.push_back(key);
        state_->keys[key] = std::move(value);
    }
    void setBytes(const std::string& key, const std::string& type, std::vector<std::uint8_t> bytes) {
        set(key, Key{type, std::move(bytes), std::nullopt, std::nullopt});
    }
    // Encodes `value` by `type` ("flt ", "sp78", "fpe2", "ui8 ", "flag", "ui16", "ui32").
    void setNumber(const std::string& key, const std::string& type, double value) {
        setBytes(key, type, encode(type, value));
    }
    void remove(const std::string& key) {
        // Later keys move down one index, while indexes given to `failIndex` stay as numbers and
        // then hit whichever key has moved there.
        state_->keys.erase(key);
        state_->order.erase(std::remove(state_->order.begin(), state_->order.end(), key), state_->order.end());
    }
    std::optional<std::vector<std::uint8_t>> bytes(const std::string& key) const {
        auto found = state_->keys.find(key);
        if (found == state_->keys.end()) return std::nullopt;
        return found->second.bytes;
    }

    // Faults.
    bool serviceFound = true;
    // Read only when `open` is called, so a change does not affect connections already made.
    std::int32_t openReturn = KernReturn::success;
    // Fails every later call that names `key`, whatever its command, with no reply written.
    void failCalls(const std::string& key, std::int32_t kernReturn) { state_->kernelFailures[key] = kernReturn; }
    void failIndex(std::uint32_t index) { state_->failingIndexes.insert(index); }
    // Affects only value reads: key info and writes for the same key still work.
    void failReads(const std::string& key, std::uint8_t result) { state_->readFailures[key] = result; }
    void setWriteRule(WriteRule rule) { state_->writeRule = std::move(rule); }

    // What was asked: every request in order, and how many times a command was sent for a key.
    const std::vector<SMCParamStruct>& requests() const { return state_->requests; }
    // Counts refused and failed calls too, since requests are logged before they are judged.
    int count(std::uint8_t command, const std::string& key) const {
        int n = 0;
        for (const auto& request : state_->requests)
            if (request.data8 == command && request.key == code(key)) ++n;
        return n;
    }
    // The last bytes written to `key`, or none.
    std::optional<std::vector<std::uint8_t>> lastWrite(const std::string& key) const {
        // Searches from the newest request back. A write the rule or a fault refused is found as
        // well, so this can differ from `bytes`.
        for (auto it = state_->requests.rbegin(); it != state_->requests.rend(); ++it)
            if (it->data8 == SMCCommand::writeKey && it->key == code(key))
                return std::vector<std::uint8_t>(it->bytes, it->bytes + it->keyInfo.dataSize);
        return std::nullopt;
    }

    // Packs the first character highest: "FNum" becomes 0x464E756D. Keys need exactly four
    // characters, because `call` looks them up by the text unpacked from this code, and a shorter
    // or longer name would not match its table entry.
    static std::uint32_t code(const std::string& key) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4 && i < key.size(); ++i) value = (value << 8) | std::uint8_t(key[i]);
        return value;
    }
    static std::string text(std::uint32_t value) {
        std::string key(4, ' ');
        for (int i = 0; i < 4; ++i) key[std::size_t(i)] = char(value >> (8 * (3 - i)));
        return key;
    }
    static std::vector<std::uint8_t> encode(const std::string& type, double value) {
        auto big = [](std::uint32_t n, int size) {
            std::vector<std::uint8_t> out;
            for (int i = size - 1; i >= 0; --i) out.push_back(std::uint8_t(n >> (8 * i)));
            return out;
        };
        // The float goes out lowest byte first, unlike the integer and fixed-point types: 1.0 is
        // 00 00 80 3F.
        if (type == "flt ") {
            const float single = float(value);
            std::uint32_t bits;
            std::memcpy(&bits, &single, 4);
            return {std::uint8_t(bits), std::uint8_t(bits >> 8), std::uint8_t(bits >> 16), std::uint8_t(bits >> 24)};
        }
        // Eight fraction bits, so 1.5 becomes 384, bytes 01 80. Going through a signed 16-bit
        // value keeps negatives in two's complement: -1 becomes FF 00.
        if (type == "sp78") return big(std::uint16_t(std::int16_t(std::lround(value * 256))), 2);
        // Two fraction bits: 1200 becomes 4800, bytes 12 C0.
        if (type == "fpe2") return big(std::uint32_t(std::lround(value * 4)), 2);
        // The integer types drop the fraction instead of rounding, and the value must not be
        // negative.
        if (type == "ui16") return big(std::uint32_t(value), 2);
        if (type == "ui32") return big(std::uint32_t(value), 4);
        // Takes "ui8 ", "flag" and any type not handled above as a single byte.
        return {std::uint8_t(value)};
    }

private:
    struct State {
        std::map<std::string, Key> keys;
        // Keys in the order they were added, which gives their indexes; the map alone would sort
        // them by name. `set` and `remove` keep the two in step.
        std::vector<std::string> order;
        std::map<std::string, std::int32_t> kernelFailures;
        std::map<std::string, std::uint8_t> readFailures;
        std::set<std::uint32_t> failingIndexes;
        WriteRule writeRule;
        std::vector<SMCParamStruct> requests;
    };

    class Connection : public SmcConnection {
    public:
        // Shares ownership of the state, so a connection stays usable even after the fake is gone.
        explicit Connection(std::shared_ptr<State> state) : state_(std::move(state)) {}
        std::int32_t call(std::uint32_t selector, const SmcRecord& in, SmcRecord& out) override {
            SMCParamStruct request;
            std::memcpy(&request, in.data(), sizeof(request));
            // Logged before any check, so the test also sees calls that fail.
            state_->requests.push_back(request);
            if (selector != smcStructSelector) return KernReturn::badArgument;
            const std::string key = text(request.key);
            if (auto failure = state_->kernelFailures.find(key); failure != state_->kernelFailures.end())
                return failure->second;
            SMCParamStruct reply;
            // Controller errors travel inside the reply while the call itself returns success; a
            // missing key, for example, is a successful call whose result is `keyNotFound`.
            reply.result = serve(request, key, reply);
            std::memcpy(out.data(), &reply, sizeof(reply));
            return KernReturn::success;
        }

    private:
        std::uint8_t serve(const SMCParamStruct& request, const std::string& key, SMCParamStruct& reply) {
            // Comes before the key lookup because this command finds its key by index in `data32`,
            // not by name.
            if (request.data8 == SMCCommand::keyAtIndex) {
                if (request.data32 >= state_->order.size() || state_->failingIndexes.count(request.data32))
                    return SMCResult::indexRange;
                reply.key = code(state_->order[request.data32]);
                return SMCResult::success;
            }
            auto found = state_->keys.find(key);
            if (found == state_->keys.end()) return SMCResult::keyNotFound;
            Key& value = found->second;
            const std::uint32_t size = value.size.value_or(std::uint32_t(value.bytes.size()));
            switch (request.data8) {
            case SMCCommand::keyInfo:
                reply.keyInfo.dataSize = size;
                reply.keyInfo.dataType = value.rawType.value_or(code(value.type));
                return SMCResult::success;
            case SMCCommand::readKey:
                // Checked before the size, so an injected failure wins over a size mismatch.
                if (auto failure = state_->readFailures.find(key); failure != state_->readFailures.end())
                    return failure->second;
                if (request.keyInfo.dataSize != size) return SMCResult::keySizeMismatch;
                std::copy_n(value.bytes.begin(), std::min<std::size_t>(value.bytes.size(), 32), reply.bytes);
                return SMCResult::success;
            case SMCCommand::writeKey: {
                // A write must state the key's exact size; a mismatch is refused before the rule
                // is asked.
                if (request.keyInfo.dataSize != size) return SMCResult::keySizeMismatch;
                std::vector<std::uint8_t> written(request.bytes, request.bytes + std::min<std::uint32_t>(size, 32));
                // The rule sees the bytes already cut to the key's size, and any result but
                // success leaves the stored value unchanged.
                if (state_->writeRule)
                    if (auto result = state_->writeRule(key, written); result != SMCResult::success) return result;
                value.bytes = std::move(written);
                return SMCResult::success;
            }
            default:
                return SMCResult::badCommand;
            }
        }
        std::shared_ptr<State> state_;
    };

    class Transport : public SmcTransport {
    public:
        explicit Transport(FakeSmc& owner) : owner_(owner) {}
        SmcOpenResult open() override {
            SmcOpenResult result;
            result.serviceFound = owner_.serviceFound;
            result.kernReturn = owner_.openReturn;
            // Each successful open makes a new connection over the same state; otherwise the
            // connection stays empty.
            if (result.serviceFound && result.kernReturn == KernReturn::success)
                result.connection = std::make_unique<Connection>(owner_.state_);
            return result;
        }

    private:
        FakeSmc& owner_;
    };

    std::shared_ptr<State> state_;
    // Refers back to this object, so the fake must outlive any use of its transport.
    Transport transport_{*this};
};

} // namespace aerlo::testing
