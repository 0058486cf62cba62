/*
 * Checks translation through a language model against a fake HTTP server, from the request that
 * goes out to the responses or the TranslationError that come back. The first tests build the
 * translator straight from the server's address, while the last one gets it from
 * Translator::system and the stored settings. All of them translate the same two-text batch, so
 * the identifiers and counts they expect follow from it.
 */
#include "Platform/OpenAICompatibleModel.h"
#include "Platform/Translator.h"
#include "Platform/UserDefaults.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"
#include "Support/TranslatingServer.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::AskedText;
using testing::FakeHttpServer;

// The result of endpoint is dereferenced at once, so server.url() must be an address it accepts.
// The server has to stay alive for as long as the translator is used.
LanguageModelTranslator translatorAt(const FakeHttpServer& server) {
    return LanguageModelTranslator(std::make_shared<OpenAICompatibleModel>(
        *OpenAICompatibleModel::endpoint(server.url()), "", OpenAICompatibleModel::Limits{5, 64 * 1024}));
}

// The newline and quotes in the second text need escaping on the way out; the first test checks
// that they arrive as written.
const std::vector<TranslationRequest> batch{{"Quieter fans", "0"}, {"Line one\nline \"two\"", "1"}};

TEST(Translator, SendsTheBatchWithItsIdentifiersAndReadsTheAnswersBack) {
    FakeHttpServer server({}, [](const FakeHttpServer::Request&) {
        // Answers out of order, one of them under an identifier that was never asked for.
        return testing::chatAnswer(R"({"translations":[{"id":"7","text":"?"},{"id":"0","text":"Leisere Lüfter"}]})");
    });
    auto translator = translatorAt(server);
    const auto responses = translator.translate({"en", "de"}, batch);

    const auto requests = server.requests();
    // Both texts must travel in a single request. This is an ASSERT because the lines below index
    // requests[0].
    ASSERT_EQ(requests.size(), 1u);
    const auto message = testing::translationMessage(requests[0]);
    EXPECT_EQ(message["source"], "en");
    EXPECT_EQ(message["target"], "de");
    EXPECT_EQ(testing::askedTexts(requests[0]),
              (std::vector<AskedText>{{"0", "Quieter fans"}, {"1", "Line one\nline \"two\""}}));
    const auto chat = json::Json::parse(requests[0].body);
    EXPECT_NE(chat["messages"][0]["content"].get<std::string>().find("\"de\""), std::string::npos);
    // The schema's upper bound follows the batch: two texts, so at most 2 translations.
    EXPECT_EQ(chat["response_format"]["json_schema"]["schema"]["properties"]["translations"]["maxItems"], 2);

    // An unknown identifier "7" and no answer for "1" are no error here: both answers come back in
    // the order the server gave them.
    ASSERT_EQ(responses.size(), 2u);
    EXPECT_EQ(responses[0].clientIdentifier, "7"); // the caller decides what an identifier names
    EXPECT_EQ(responses[1].clientIdentifier, "0");
    EXPECT_EQ(responses[1].targetText, "Leisere Lüfter");
}

TEST(Translator, ARefusalOrAnAnswerOutsideTheSchemaFailsTheWholeBatch) {
    // The identifier 0 sent as a number fails where the string "0" is accepted, and three answers
    // are one more than the batch of two allows. One bad answer fails the call as a whole, so no
    // partial result reaches the caller.
    const std::string refusals[] = {
        FakeHttpServer::json(503, R"({"error":"loading model"})"),
        testing::chatAnswer("Leisere Lüfter"),
        testing::chatAnswer(R"({"translations":[{"id":0,"text":"Leisere Lüfter"}]})"),
        testing::chatAnswer(R"({"translations":[{"id":"0","text":"a"},{"id":"1","text":"b"},{"id":"2","text":"c"}]})"),
        FakeHttpServer::json(200, "not a completion"),
        FakeHttpServer::drop,
    };
    for (const auto& refusal : refusals) {
        FakeHttpServer server({refusal});
        auto translator = translatorAt(server);
        EXPECT_THROW(translator.translate({"en", "de"}, batch), TranslationError) << refusal;
    }
}

TEST(Translator, TheSystemsServiceIsTheNamedModelServerOrNone) {
    testing::TemporaryDirectory folder;
    UserDefaults defaults(folder / "defaults.json");
    // Set before the server's thread starts; the server is then named by the setting.
    testing::ScopedEnvironment noUrl("AERLO_LANGUAGE_MODEL_URL", "");
    // Even with no server named, system returns an object to call: it reports itself unavailable,
    // and translating with it throws.
    EXPECT_FALSE(Translator::system(defaults)->isAvailable());
    EXPECT_THROW(Translator::system(defaults)->translate({"en", "de"}, batch), TranslationError);
    FakeHttpServer server({}, testing::markingTranslator("[de] "));
    defaults.set(std::string(LanguageModel::urlKey), server.url());
    // Asked for again after the setting is stored, so the test doesn't rely on an earlier
    // translator noticing the change.
    const auto translator = Translator::system(defaults);
    ASSERT_TRUE(translator->isAvailable());
    const auto responses = translator->translate({"en", "de"}, batch);
    ASSERT_EQ(responses.size(), 2u);
    // The prefix is added by the fake server, which shows that the text went through the address
    // in the settings.
    EXPECT_EQ(responses[0].targetText, "[de] Quieter fans");
}

} // namespace
} // namespace aerlo
