#pragma once

// The wire form of the helper link. Each frame is a 4-byte big-endian length followed by that many bytes
// of UTF-8 JSON. A call is {"id": n, "method": "<selector>", "args": [...]}; its one reply is
// {"id": n, "reply": value}. Anything else is malformed, and a malformed frame ends the connection.

#include "Platform/JsonCoding.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace aerlo::link {

using Json = json::Json;

// The largest payload either end accepts. The biggest record on the link (a thermal profile with its
// cooling models, or fifty hand-over records) is a few kilobytes.
inline constexpr std::size_t maxFrameBytes = 256 * 1024;

// What one argument of a method must be on the wire.
enum class Argument {
    integer, // a JSON integer within 64 bits
    real,    // a JSON number; null stands for a value that is not finite (JSON has no NaN)
    flag,    // true or false
    data,    // a string holding the JSON text of a record
};

// The argument kinds of every method a listener serves, by selector.
using Schema = std::map<std::string, std::vector<Argument>, std::less<>>;

struct Call {
    std::int64_t id = 0;
    std::string method;
    Json args = Json::array();
};

struct Reply {
    std::int64_t id = 0;
    Json value; // null for "none"
};

// A whole frame, length prefix included. Throws std::length_error above maxFrameBytes, and
// json::EncodingError for text that is not UTF-8.
std::string encodeFrame(const Json& message);
std::string frameCall(const Call& call);
std::string frameReply(const Reply& reply);

// A call that matches `schema` exactly (known method, the right number and kinds of arguments, no other
// keys); none otherwise.
std::optional<Call> parseCall(std::string_view payload, const Schema& schema);
// A well-formed reply; none otherwise.
std::optional<Reply> parseReply(std::string_view payload);

// Cuts a byte stream into frame payloads. After a length of 0 or above maxFrameBytes the stream is broken
// for good: `failed` turns true and nothing more comes out.
class FrameReader {
public:
    void append(const char* bytes, std::size_t size);
    // The next complete payload, or none until more bytes arrive.
    std::optional<std::string> next();
    bool failed() const { return failed_; }

private:
    std::string buffer_;
    std::size_t consumed_ = 0;
    bool failed_ = false;
};

} // namespace aerlo::link
