/*
 * Checks the path a question takes to a local language model and back: an address is parsed and
 * turned into an endpoint, the request is posted on this machine only, and the answer is kept only
 * if it fits a JSON schema. Servers inside the test process replay prepared responses or stay
 * silent, so no real model is needed. Low-level failures surface as HttpError or HttpStopped,
 * while a session reports them as a LanguageModelError with a kind. The tests share pointSchema as
 * the schema to satisfy. One test moves a deadline that holds for the whole process and has to put
 * it back.
 */
#include "Platform/LanguageModel.h"

#include "Platform/AnswerText.h"
#include "Platform/Clock.h"
#include "Platform/JsonSchema.h"
#include "Platform/LoopbackHttp.h"
#include "Platform/OpenAICompatibleModel.h"
#include "Platform/UserDefaults.h"
#include "Support/BoundedWaits.h"
#include "Support/FakeHttpServer.h"
#include "Support/ScopedEnvironment.h"
#include "Support/SilentHttpServer.h"
#include "Support/TemporaryDirectory.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <limits>
#include <thread>

namespace aerlo {
namespace {

using testing::FakeHttpServer;
using Kind = LanguageModelError::Kind;

// Small, but with a rule of each sort to break: a closed object, two required members, an enum, a
// list of one or two items and a range for each item. The cases below depend on these bounds, so
// changing one here changes which answers count as valid.
const json::Json pointSchema = {
    {"type", "object"},
    {"additionalProperties", false},
    {"required", {"name", "points"}},
    {"properties",
     {{"name", {{"type", "string"}, {"enum", {"cpu", "gpu"}}}},
      {"points", {{"type", "array"}, {"minItems", 1}, {"maxItems", 2},
                  {"items", {{"type", "integer"}, {"minimum", -4}, {"maximum", 4}}}}}}}};

// The violation text starts with the path to the offending value: a member name, an index such as
// points[0], or "answer" for the root. A number written 2.0 passes as an integer because its value
// is whole, while 1.5 does not. No violation is std::nullopt, not an empty string.
TEST(JsonSchema, NamesWhereAnAnswerFails) {
    struct Case {
        const char* answer;
        std::optional<std::string> violation;
    };
    const Case cases[] = {
        {R"({"name":"cpu","points":[-4,4]})", std::nullopt},
        {R"({"name":"cpu","points":[2.0]})", std::nullopt},
        {R"({"name":"npu","points":[1]})", "name: not one of the allowed values"},
        {R"({"name":"cpu","points":[5]})", "points[0]: above 4"},
        {R"({"name":"cpu","points":[1.5]})", "points[0]: expected integer"},
        {R"({"name":"cpu","points":[]})", "points: fewer than 1 items"},
        {R"({"name":"cpu","points":[1,2,3]})", "points: more than 2 items"},
        {R"({"name":"cpu"})", "points: missing"},
        {R"({"name":"cpu","points":[1],"extra":0})", "extra: not expected"},
        {R"(["cpu"])", "answer: expected object"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(json::schemaViolation(json::Json::parse(c.answer), pointSchema), c.violation) << c.answer;
}

// A missing port becomes 80 and a missing path "/", and an IPv6 host loses its brackets. Anything
// the three parts cannot carry makes the whole address invalid instead of being dropped: another
// scheme, a user name, a query, an empty host, or a port that is empty or above 65535.
TEST(LoopbackHttp, ReadsPlainHttpAddressesOnly) {
    struct Case {
        const char* text;
        std::optional<std::tuple<std::string, int, std::string>> parts;
    };
    const Case cases[] = {
        {"http://localhost:8080", std::tuple{"localhost", 8080, "/"}},
        {"http://127.0.0.1/v1", std::tuple{"127.0.0.1", 80, "/v1"}},
        {"http://[::1]:11434/api", std::tuple{"::1", 11434, "/api"}},
        {"https://localhost:8080", std::nullopt},
        {"http://user@localhost", std::nullopt},
        {"http://localhost:8080/v1?key=1", std::nullopt},
        {"http://localhost:99999", std::nullopt},
        {"http://localhost:", std::nullopt},
        {"http://:80", std::nullopt},
        {"localhost:8080", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto url = HttpUrl::parse(c.text);
        // Has to be an ASSERT: once both sides agree, a parsed url guarantees that c.parts can be
        // dereferenced below.
        ASSERT_EQ(url.has_value(), c.parts.has_value()) << c.text;
        if (url) {
            EXPECT_EQ(std::tuple(url->host, url->port, url->path), *c.parts) << c.text;
        }
    }
    // The endpoint completes whatever part of the path is given: a bare host gets
    // /v1/chat/completions, a base path gets /chat/completions without a doubled slash, and a path
    // that already ends in it stays as it is.
    for (auto [address, path] : {std::pair{"http://localhost:8080", "/v1/chat/completions"},
                                 std::pair{"http://localhost:8080/v1/", "/v1/chat/completions"},
                                 std::pair{"http://localhost:8080/llm/v1", "/llm/v1/chat/completions"},
                                 std::pair{"http://localhost:8080/x/chat/completions", "/x/chat/completions"}})
        EXPECT_EQ(OpenAICompatibleModel::endpoint(address)->path, path) << address;
}

TEST(LoopbackHttp, RefusesHostsOffThisMachine) {
    try {
        // The host lies in a block reserved for documentation, so it belongs to no real machine.
        // The refusal must come from the check of the host, which the exact message below tells
        // apart from a failed or timed-out connection.
        postToLoopback(*HttpUrl::parse("http://192.0.2.7:8080/"), "application/json", "{}", 1, 1024);
        FAIL() << "posted off the machine";
    } catch (const HttpError& error) {
        EXPECT_STREQ(error.what(), "192.0.2.7 is not on this machine");
    }
}

TEST(LoopbackHttp, TakesLengthDelimitedAndChunkedBodies) {
    // Three ways to mark the end of a body, served in this order, one per request. In the second,
    // a chunk of 4 bytes and one of 3 join to the 7 bytes of {"b":2}. The third gives neither a
    // length nor chunks, so the body runs until the server closes.
    FakeHttpServer server({FakeHttpServer::json(200, R"({"a":1})") + "trailing bytes are not the body",
                           "HTTP/1.1 201 Created\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n{\"b\"\r\n3\r\n:2}\r\n0\r\n\r\n",
                           "HTTP/1.0 200 OK\r\n\r\nuntil close"});
    const auto url = *HttpUrl::parse(server.url("/p"));
    const auto first = postToLoopback(url, "application/json", "{\"q\":1}", 5, 4096);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, R"({"a":1})");
    const auto chunked = postToLoopback(url, "application/json", "{}", 5, 4096);
    EXPECT_EQ(chunked.status, 201);
    EXPECT_EQ(chunked.body, R"({"b":2})");
    EXPECT_EQ(postToLoopback(url, "application/json", "{}", 5, 4096).body, "until close");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    // The first 21 characters are the request line (16), its line break (2) and "Hos", so the Host
    // header must come first.
    EXPECT_EQ(requests[0].head.substr(0, 21), "POST /p HTTP/1.1\r\nHos");
    // {"q":1} is 7 bytes long.
    EXPECT_NE(requests[0].head.find("Content-Length: 7"), std::string::npos);
    EXPECT_EQ(requests[0].body, "{\"q\":1}");
}

TEST(LoopbackHttp, GivesUpOnSilenceAndOnOversizedAnswers) {
    {
        // Given no responses, the server never answers, so only the 0.2 s timeout can end this
        // exchange.
        FakeHttpServer silent({});
        EXPECT_THROW(postToLoopback(*HttpUrl::parse(silent.url()), "application/json", "{}", 0.2, 4096), HttpError);
    }
    // The body is 10002 bytes against a cap of 4096. It is valid JSON after its padding, so size
    // is the only reason to refuse it.
    FakeHttpServer large({FakeHttpServer::json(200, std::string(10000, ' ') + "{}")});
    EXPECT_THROW(postToLoopback(*HttpUrl::parse(large.url()), "application/json", "{}", 5, 4096), HttpError);
}

// A stop asked for on another thread ends an exchange with a server that never answers at once and closes its
// connection; a stop asked for before starts none. A session ends the same way, as cancelled.
TEST(LoopbackHttp, AStopEndsTheExchangeAndItsConnection) {
    testing::SilentHttpServer silent;
    const auto url = *HttpUrl::parse(silent.url());
    // Once the server holds the `connection`-th request whole; a request that never comes leaves the exchange
    // to its own timeout, and the test to fail.
    const auto stopOnceAsked = [&](std::stop_source& stop, std::size_t connection) {
        // The thread holds references to silent and stop, so it must be joined before either goes
        // away; connection is copied because it dies when this lambda returns.
        return std::thread([&silent, &stop, connection] {
            const auto whole = [&] {
                // The count is checked first: in the second round the newest request could
                // otherwise still be the first one, which already holds the blank line that ends a
                // request's head.
                return silent.accepted() >= connection &&
                       silent.newestRequest().find("\r\n\r\n") != std::string::npos;
            };
            EXPECT_TRUE(testing::comesTrue(whole))
                << "the server never held request " << connection << " whole";
            stop.request_stop();
        });
    };
    std::stop_source stop;
    std::thread stopper = stopOnceAsked(stop, 1);
    EXPECT_THROW(postToLoopback(url, "application/json", "{}", 60, 4096, stop.get_token()), HttpStopped);
    stopper.join();
    EXPECT_TRUE(testing::comesTrue([&] { return silent.open() == 0; }))
        << "the stopped exchange's connection stayed open";

    // The token has been stopped already, so the call must throw before it connects; the accepted
    // count staying at 1 proves it.
    EXPECT_THROW(postToLoopback(url, "application/json", "{}", 60, 4096, stop.get_token()), HttpStopped);
    EXPECT_EQ(silent.accepted(), std::size_t(1));

    std::stop_source second;
    // The second connection, since the refused exchange above made none. The earlier thread was
    // joined before this assignment, because assigning over a joinable std::thread ends the
    // program.
    stopper = stopOnceAsked(second, 2);
    OpenAICompatibleModel model(*OpenAICompatibleModel::endpoint(silent.url()), "", {60, 4096});
    try {
        model.makeSession("Be brief.")->respond("Which?", pointSchema, {.stop = second.get_token()});
        ADD_FAILURE() << "answered";
    } catch (const LanguageModelError& error) {
        EXPECT_EQ(error.kind(), Kind::cancelled);
    }
    stopper.join();
    // Never two at a time: the first exchange's connection was gone before the session opened its
    // own.
    EXPECT_EQ(silent.mostOpen(), std::size_t(1));
}

// A quitting app (Clock.h's endWaitsBy) ends an exchange under way with a silent or trickling server at once,
// and starts no new one. "At once" is measured against the exchange's own 60-s timeout, which an exchange
// that misses the ending sits out: a tenth of it is far above the ending's look every 100 ms on any busy
// machine.
TEST(LoopbackHttp, AnEndingProcessStopsWaitingAndStartsNoExchange) {
    FakeHttpServer silent({});
    const auto url = *HttpUrl::parse(silent.url());
    constexpr double timeout = 60;
    std::atomic<double> ended = 0;
    std::thread ending([&ended] {
        // Gives the main thread time to get its exchange under way, so that the ending interrupts
        // a wait instead of preventing one.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ended = uptime();
        endWaitsBy(ended);
    });
    EXPECT_THROW(postToLoopback(url, "application/json", "{}", timeout, 4096), HttpError);
    const double stopped = uptime();
    // The ending thread writes ended, so it is read only after the join; the stop time was taken
    // before, so that joining does not count towards it.
    ending.join();
    EXPECT_LT(stopped - ended, timeout / 10);
    const std::size_t asked = silent.requests().size();
    EXPECT_THROW(postToLoopback(url, "application/json", "{}", 60, 4096), HttpError);
    // Leaves a stray request time to reach the server before the count is compared.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(silent.requests().size(), asked) << "a request went out while quitting";
    // The deadline applies to the whole process, so leaving it in the past would make later tests'
    // exchanges fail at once.
    endWaitsBy(std::numeric_limits<double>::infinity());
}

// The limit counts characters, not bytes, after trimming, and the ellipsis comes on top of it.
// With a limit of 20, the first 20 characters end in "fine t"; the space is the 19th, so the cut
// falls there and drops the lone "t".
TEST(LanguageModel, AnswerTextIsTrimmedAndCapped) {
    struct Case {
        std::string text;
        std::size_t max;
        std::string expected;
    };
    const std::string accents = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"; // four "é", two bytes each
    const Case cases[] = {
        {"  Fine.\n", 10, "Fine."},
        {"exactly ten", 11, "exactly ten"},
        {"Your fans are fine today", 20, "Your fans are fine…"},       // a space in the last fifth
        {"Yourfansarefinetoday", 10, "Yourfansar…"},                    // none: cut at the limit
        {"a b" + std::string(30, 'x'), 10, "a bxxxxxxx…"},               // a space too early to cut at
        {accents, 3, "\xC3\xA9\xC3\xA9\xC3\xA9…"},                         // never inside a character
        {" \t ", 5, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(answerText(c.text, c.max), c.expected) << c.text;
    // Without a limit of its own the call falls back to maxAnswerCharacters. Each "w" is one byte
    // and the ellipsis three in UTF-8, hence the 3.
    EXPECT_LE(answerText(std::string(100000, 'w')).size(), maxAnswerCharacters + 3);
}

// The content goes in as a string, so dump() escapes any JSON inside it and the model has to parse
// twice: the envelope, then the answer.
std::string completion(const std::string& content) {
    return FakeHttpServer::json(200, json::Json{{"choices", {{{"message", {{"role", "assistant"}, {"content", content}}}}}}}.dump());
}

struct Answer {
    std::string response;
    std::optional<Kind> error;
};

// A 200 response whose envelope or content cannot be used is malformedAnswer; a 500 is failed.
// Valid JSON followed by more text is refused too, not cut down to its valid part.
TEST(OpenAICompatibleModel, KeepsOnlyAnswersThatFitTheSchema) {
    const Answer answers[] = {
        {completion(R"({"name":"gpu","points":[3]})"), std::nullopt},
        {completion(R"({"name":"gpu","points":[3]}, and more)"), Kind::malformedAnswer},
        {completion(R"({"name":"gpu","points":[9]})"), Kind::malformedAnswer},
        {FakeHttpServer::json(200, R"({"choices":[]})"), Kind::malformedAnswer},
        {FakeHttpServer::json(200, "not json"), Kind::malformedAnswer},
        {FakeHttpServer::json(500, R"({"error":"overloaded"})"), Kind::failed},
    };
    for (const auto& answer : answers) {
        FakeHttpServer server({answer.response});
        OpenAICompatibleModel model(*OpenAICompatibleModel::endpoint(server.url()), "", {5, 64 * 1024});
        auto session = model.makeSession("Be brief.");
        try {
            EXPECT_EQ(session->respond("Which?", pointSchema, {}), json::Json::parse(R"({"name":"gpu","points":[3]})"));
            // Reached only when respond() returned, so a case that expected an error fails here.
            EXPECT_FALSE(answer.error) << answer.response;
        } catch (const LanguageModelError& error) {
            // An empty optional equals no kind, so an unexpected error in the valid case fails as
            // well.
            EXPECT_EQ(error.kind(), answer.error) << answer.response << ": " << error.what();
        }
    }
}

TEST(OpenAICompatibleModel, AsksForTheSchemaWithTheInstructionsAndOptions) {
    FakeHttpServer server({completion(R"({"name":"cpu","points":[1]})")});
    OpenAICompatibleModel model(*OpenAICompatibleModel::endpoint(server.url()), "local-7b", {5, 64 * 1024});
    model.makeSession("Be brief.")->respond("Which?", pointSchema, {0.5, true});

    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].head.substr(0, 30), "POST /v1/chat/completions HTTP");
    const auto request = json::Json::parse(server.requests()[0].body);
    EXPECT_EQ(request["model"], "local-7b");
    EXPECT_EQ(request["temperature"], 0.5);
    EXPECT_EQ(request["stream"], false);
    EXPECT_EQ(request["response_format"]["type"], "json_schema");
    // The schema travels twice, here and as text in the prompt checked below, so a server that
    // ignores response_format still shows it to the model.
    EXPECT_EQ(request["response_format"]["json_schema"]["schema"], pointSchema);
    ASSERT_EQ(request["messages"].size(), 2u);
    // The outer parentheses keep the preprocessor from splitting the braced list at its commas
    // into extra macro arguments.
    EXPECT_EQ(request["messages"][0], (json::Json{{"role", "system"}, {"content", "Be brief."}}));
    EXPECT_EQ(request["messages"][1]["role"], "user");
    const std::string prompt = request["messages"][1]["content"];
    EXPECT_EQ(prompt.substr(0, 8), "Which?\n\n");
    EXPECT_NE(prompt.find(pointSchema.dump()), std::string::npos);
}

TEST(OpenAICompatibleModel, NamesTheModelThatAnsweredAsPlainShortText) {
    // served is a pointer so that null can mean a reply without any "model" member, which differs
    // from an empty name.
    const auto answered = [](const char* served, const std::string& configured) {
        json::Json reply{{"choices", {{{"message", {{"role", "assistant"}, {"content", R"({"name":"cpu","points":[1]})"}}}}}}};
        if (served) reply["model"] = served;
        FakeHttpServer server({FakeHttpServer::json(200, reply.dump())});
        OpenAICompatibleModel model(*OpenAICompatibleModel::endpoint(server.url()), configured, {5, 64 * 1024});
        auto session = model.makeSession("Be brief.");
        // No name is given before the first answer, not even the configured one.
        EXPECT_EQ(session->answeringModel(), "");
        session->respond("Which?", pointSchema, {});
        return session->answeringModel();
    };
    EXPECT_EQ(answered("qwen2.5:7b", "local-7b"), "qwen2.5:7b"); // the server's name over the one asked for
    EXPECT_EQ(answered(nullptr, "local-7b"), "local-7b");
    EXPECT_EQ(answered(nullptr, ""), "");
    EXPECT_EQ(answered(" two\nlines\t ", ""), "twolines");
    // The temporary string lives until the end of the full expression, so its pointer stays valid
    // throughout the call. Of the 100 characters, 64 are kept.
    EXPECT_EQ(answered(std::string(100, 'x').c_str(), ""), std::string(64, 'x') + "…");
}

TEST(LanguageModel, TheSystemModelIsTheConfiguredLocalServerOrNone) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    // Hides any address set on the machine that runs the tests, which would otherwise decide the
    // result.
    testing::ScopedEnvironment noAddress("AERLO_LANGUAGE_MODEL_URL", "");
    EXPECT_EQ(LanguageModel::system(defaults)->unavailableReason(), LanguageModelUnavailableReason::deviceNotEligible);
    EXPECT_THROW(LanguageModel::system(defaults)->makeSession("x")->respond("y", pointSchema, {}), LanguageModelError);

    defaults.set(std::string(LanguageModel::urlKey), "ftp://localhost");
    // An address that is set but cannot be used gives another reason than having none, so the two
    // can be told apart.
    EXPECT_EQ(LanguageModel::system(defaults)->unavailableReason(), LanguageModelUnavailableReason::other);
    defaults.set(std::string(LanguageModel::urlKey), "http://localhost:8080");
    // The test starts no server: an address that can be used is enough to count as available.
    EXPECT_TRUE(LanguageModel::system(defaults)->isAvailable());

    // With the stored address gone, only the environment variable can make the model available.
    defaults.remove(std::string(LanguageModel::urlKey));
    testing::ScopedEnvironment url("AERLO_LANGUAGE_MODEL_URL", "http://127.0.0.1:9");
    EXPECT_TRUE(LanguageModel::system(defaults)->isAvailable());
}

} // namespace
} // namespace aerlo
