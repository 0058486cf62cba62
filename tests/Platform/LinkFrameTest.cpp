/*
 * Checks the wire format of the link: each message is a four-byte big-endian length followed by
 * that many bytes of JSON. Framing and parsing are tested against each other, then parsing alone
 * against calls that break the schema. FrameReader turns a byte stream back into payloads: bytes
 * are appended as they arrive, and next() is called until it has no more to give. A bad length
 * breaks a reader for good, because nothing after it shows where the next frame starts.
 */
#include "Platform/LinkFrame.h"

#include <gtest/gtest.h>

namespace aerlo::link {
namespace {

// Maps each method to the kinds of its arguments in order; a call must match both their number and
// their kinds.
const Schema schema = {
    {"setFan:rpm:reply:", {Argument::integer, Argument::real}},
    {"setReleasesFansOnSleep:reply:", {Argument::flag}},
    {"setThermalProfile:reply:", {Argument::data}},
    {"getVersionWithReply:", {}},
};

// Drops the length header. A frame shorter than 4 bytes would make substr throw.
std::string payloadOf(const std::string& frame) { return frame.substr(4); }

TEST(LinkFrame, CallsAndRepliesSurviveTheirOwnFraming) {
    const std::string frame = frameCall({7, "setFan:rpm:reply:", Json::array({1, 2400.5})});
    // Each byte goes through uint8_t first: where char is signed, a byte of 0x80 or more would
    // otherwise widen to a negative number and spoil the sum.
    const auto size = (unsigned(std::uint8_t(frame[0])) << 24) | (unsigned(std::uint8_t(frame[1])) << 16) |
                      (unsigned(std::uint8_t(frame[2])) << 8) | unsigned(std::uint8_t(frame[3]));
    EXPECT_EQ(size, frame.size() - 4); // big-endian length of the JSON that follows

    auto call = parseCall(payloadOf(frame), schema);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->id, 7);
    EXPECT_EQ(call->method, "setFan:rpm:reply:");
    EXPECT_EQ(call->args, Json::array({1, 2400.5}));

    auto reply = parseReply(payloadOf(frameReply({7, nullptr})));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->id, 7);
    // Null is a reply in its own right, unlike a message without the "reply" member, which is
    // refused further down.
    EXPECT_TRUE(reply->value.is_null());
}

TEST(LinkFrame, ARealMayBeNullForAValueThatIsNotFinite) {
    // JSON has no NaN: the method decides what "not a number" means, so null still reaches it.
    EXPECT_TRUE(parseCall(R"({"id":1,"method":"setFan:rpm:reply:","args":[0,null]})", schema));
    // Only a real has this leave; null for an integer is refused.
    EXPECT_FALSE(parseCall(R"({"id":1,"method":"setFan:rpm:reply:","args":[null,1000]})", schema));
}

TEST(LinkFrame, RefusesEveryCallThatDoesNotMatchTheSchema) {
    const char* malformed[] = {
        "",
        "not json",
        "[1,2,3]",
        R"({"id":1,"method":"getVersionWithReply:"})",                             // no args
        R"({"id":1,"method":"getVersionWithReply:","args":[],"extra":0})",         // unknown key
        R"({"id":"1","method":"getVersionWithReply:","args":[]})",                 // id as text
        R"({"id":1.5,"method":"getVersionWithReply:","args":[]})",                 // id not whole
        R"({"id":18446744073709551615,"method":"getVersionWithReply:","args":[]})", // id beyond 64-bit signed
        R"({"id":1,"method":"deleteEverything:","args":[]})",                      // unknown method
        R"({"id":1,"method":"getVersionWithReply:","args":{}})",                   // args not a list
        R"({"id":1,"method":"getVersionWithReply:","args":[1]})",                  // too many
        R"({"id":1,"method":"setFan:rpm:reply:","args":[0]})",                     // too few
        R"({"id":1,"method":"setFan:rpm:reply:","args":[0.5,1000]})",              // index not whole
        R"({"id":1,"method":"setFan:rpm:reply:","args":[true,1000]})",             // index a flag
        R"({"id":1,"method":"setFan:rpm:reply:","args":[0,"1000"]})",              // speed as text
        R"({"id":1,"method":"setReleasesFansOnSleep:reply:","args":[1]})",         // flag as number
        R"({"id":1,"method":"setThermalProfile:reply:","args":[{"regions":[]}]})", // data not as text
        "{\"id\":1,\"method\":\"setThermalProfile:reply:\",\"args\":[\"\xff\"]}",  // not UTF-8
    };
    // A refusal is an empty result, not an exception, even for text that is no JSON at all.
    for (const char* payload : malformed) EXPECT_FALSE(parseCall(payload, schema)) << payload;

    // A reply needs exactly an id and a "reply" member, and its id must be a number.
    EXPECT_FALSE(parseReply(R"({"id":1})"));
    EXPECT_FALSE(parseReply(R"({"id":1,"reply":2,"more":3})"));
    EXPECT_FALSE(parseReply(R"({"id":null,"reply":2})"));
}

TEST(LinkFrame, ReaderCutsAStreamAtAnyByteBoundary) {
    std::string stream;
    for (int id = 1; id <= 3; ++id) stream += frameCall({id, "getVersionWithReply:", Json::array()});
    // One byte at a time splits even the length header; five bytes first bring a header with one
    // byte of JSON, then drift across the frame borders; the whole stream brings three frames in
    // one append.
    for (std::size_t chunk : {std::size_t(1), std::size_t(5), stream.size()}) {
        FrameReader reader;
        std::vector<std::int64_t> ids;
        for (std::size_t at = 0; at < stream.size(); at += chunk) {
            // The last piece may be shorter than chunk, so min keeps the read inside the stream.
            // One append can complete several frames or none, hence the inner loop.
            reader.append(stream.data() + at, std::min(chunk, stream.size() - at));
            while (auto payload = reader.next()) ids.push_back(parseCall(*payload, schema)->id);
        }
        EXPECT_EQ(ids, (std::vector<std::int64_t>{1, 2, 3})) << "chunk " << chunk;
        EXPECT_FALSE(reader.failed());
    }
}

TEST(LinkFrame, ReaderGivesUpOnEmptyOrOversizedFrames) {
    const std::uint32_t tooLarge = maxFrameBytes + 1;
    // The explicit length of 4 is needed, since a string built from the literal alone would stop
    // at its first zero byte. The other header is one byte over the limit, written from the
    // highest byte down.
    const std::string headers[] = {
        std::string("\0\0\0\0", 4),
        std::string{char(tooLarge >> 24), char(tooLarge >> 16), char(tooLarge >> 8), char(tooLarge)},
    };
    for (const auto& header : headers) {
        FrameReader reader;
        // Only the header is given, so the reader must fail on the length itself without waiting
        // for a body.
        reader.append(header.data(), header.size());
        EXPECT_FALSE(reader.next());
        EXPECT_TRUE(reader.failed());
        const std::string good = frameCall({1, "getVersionWithReply:", Json::array()});
        reader.append(good.data(), good.size()); // the stream stays broken
        EXPECT_FALSE(reader.next());
    }
    // The two quotes around the text bring the JSON to maxFrameBytes + 2, so the sender refuses
    // what a reader would not accept.
    EXPECT_THROW(encodeFrame(Json(std::string(maxFrameBytes, 'x'))), std::length_error);
}

} // namespace
} // namespace aerlo::link
