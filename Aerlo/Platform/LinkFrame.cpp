/*
 * Turns calls and replies into length-prefixed JSON frames and back. Both kinds of outgoing
 * message pass through `encodeFrame`, which holds the size limit; incoming bytes go into a
 * `FrameReader`, and each payload it cuts out is checked in full by `parseCall` or `parseReply`.
 * Encoding reports failure by throwing, parsing by returning none. A `FrameReader` keeps state
 * between calls and has no lock, so one thread at a time may use it.
 */
#include "Platform/LinkFrame.h"

#include "Platform/JsonCoding.h"

#include <stdexcept>

namespace aerlo::link {
namespace {

bool matches(const Json& value, Argument kind) {
    switch (kind) {
    case Argument::integer:
        // Ids and arguments are read as signed 64-bit, where a larger unsigned value would turn
        // negative: 9223372036854775807 passes, 9223372036854775808 does not.
        if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= std::uint64_t(INT64_MAX);
        return value.is_number_integer();
    case Argument::real: return value.is_number() || value.is_null();
    case Argument::flag: return value.is_boolean();
    case Argument::data: return value.is_string();
    }
    return false;
}

bool isId(const Json& value) { return matches(value, Argument::integer); }

std::optional<Json> parseObject(std::string_view payload, std::size_t keys) {
    Json message = json::parseOrDiscarded(payload);
    // The exact key count, together with the callers' lookup of each key by name, is what rules
    // out extra keys.
    if (message.is_discarded() || !message.is_object() || message.size() != keys) return std::nullopt;
    return message;
}

} // namespace

std::string encodeFrame(const Json& message) {
    std::string text;
    try {
        text = message.dump(-1, ' ', false, Json::error_handler_t::strict);
    } catch (const Json::type_error& error) {
        throw json::EncodingError(error.what());
    }
    // Checked before the cast below, so the length always fits the four-byte prefix; 300 bytes of
    // text give the prefix 0, 0, 1, 44.
    if (text.size() > maxFrameBytes) throw std::length_error("link frame too large");
    const auto size = static_cast<std::uint32_t>(text.size());
    std::string frame{char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
    return frame + text;
}

std::string frameCall(const Call& call) {
    return encodeFrame(Json{{"id", call.id}, {"method", call.method}, {"args", call.args}});
}

std::string frameReply(const Reply& reply) { return encodeFrame(Json{{"id", reply.id}, {"reply", reply.value}}); }

std::optional<Call> parseCall(std::string_view payload, const Schema& schema) {
    auto message = parseObject(payload, 3);
    if (!message) return std::nullopt;
    const auto id = message->find("id");
    const auto method = message->find("method");
    const auto args = message->find("args");
    if (id == message->end() || method == message->end() || args == message->end()) return std::nullopt;
    if (!isId(*id) || !method->is_string() || !args->is_array()) return std::nullopt;
    const auto kinds = schema.find(method->get<std::string>());
    // Equal sizes let the loop below index `kinds` by argument position.
    if (kinds == schema.end() || kinds->second.size() != args->size()) return std::nullopt;
    for (std::size_t i = 0; i < args->size(); ++i)
        if (!matches((*args)[i], kinds->second[i])) return std::nullopt;
    return Call{id->get<std::int64_t>(), method->get<std::string>(), *args};
}

std::optional<Reply> parseReply(std::string_view payload) {
    auto message = parseObject(payload, 2);
    if (!message) return std::nullopt;
    const auto id = message->find("id");
    const auto value = message->find("reply");
    if (id == message->end() || value == message->end() || !isId(*id)) return std::nullopt;
    return Reply{id->get<std::int64_t>(), *value};
}

void FrameReader::append(const char* bytes, std::size_t size) {
    if (failed_) return;
    if (consumed_ > 0 && consumed_ == buffer_.size()) {
        buffer_.clear();
        consumed_ = 0;
    }
    buffer_.append(bytes, size);
}

std::optional<std::string> FrameReader::next() {
    if (failed_ || buffer_.size() - consumed_ < 4) return std::nullopt;
    // Unsigned, so a length byte of 128 or more is not sign-extended by the shifts.
    const auto* head = reinterpret_cast<const unsigned char*>(buffer_.data() + consumed_);
    const std::size_t length =
        (std::size_t(head[0]) << 24) | (std::size_t(head[1]) << 16) | (std::size_t(head[2]) << 8) | head[3];
    // Refused on the prefix alone, before any of an oversized body is waited for.
    if (length == 0 || length > maxFrameBytes) {
        failed_ = true;
        buffer_.clear();
        consumed_ = 0;
        return std::nullopt;
    }
    // `consumed_` still points at the prefix, so a later call reads it again once more bytes are
    // there.
    if (buffer_.size() - consumed_ - 4 < length) return std::nullopt;
    std::string payload = buffer_.substr(consumed_ + 4, length);
    consumed_ += 4 + length;
    if (consumed_ > maxFrameBytes) { // keep the buffer from growing with a long stream of small frames
        buffer_.erase(0, consumed_);
        consumed_ = 0;
    }
    return payload;
}

} // namespace aerlo::link
