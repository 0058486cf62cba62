/*
 * Checks how a fan health report is put to a language model and how the answer becomes an optional
 * summary. narrate() is given a fake model whose session checks the instructions, schema and
 * options, records the prompt, then answers or throws. Tests compare the summary and count the
 * prompts to see whether the model was asked at all. The prompt text is also tested by itself,
 * with locale and zone fixed where it writes a month.
 */
#include "Health/FanHealthNarrator.h"
#include "Platform/AnswerText.h"
#include "Platform/LanguageModel.h"
#include "Support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using Status = FanHealthReport::Status;

// A model that answers every request with one text, or fails, and records what it was asked.
class OneAnswerModel final : public LanguageModel {
public:
    // Without an answer, each request fails with an error. With available set to false, the model
    // reports itself as not ready.
    explicit OneAnswerModel(std::optional<std::string> answer, bool available = true)
        : answer_(std::move(answer)), available_(available) {}

    std::optional<LanguageModelUnavailableReason> unavailableReason() const override {
        if (available_) return std::nullopt;
        return LanguageModelUnavailableReason::modelNotReady;
    }
    bool supportsLocale(std::string_view) const override { return true; }
    std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) override {
        EXPECT_EQ(instructions, FanHealthNarrator::instructions());
        return std::make_unique<Session>(*this);
    }

    std::vector<std::string> prompts;

private:
    // Refers to the model and writes to its prompts, so the model must outlive the session.
    struct Session final : LanguageModelSession {
        explicit Session(OneAnswerModel& model) : model(model) {}
        json::Json respond(const std::string& prompt, const json::Json& schema, const GenerationOptions& options) override {
            EXPECT_EQ(schema, FanHealthNarrator::narrationSchema());
            EXPECT_EQ(options.temperature, 0.3);
            EXPECT_TRUE(options.includeSchemaInPrompt);
            // Recorded before the failure below, so a request that throws still counts as asked.
            model.prompts.push_back(prompt);
            if (!model.answer_) throw LanguageModelError(LanguageModelError::Kind::failed, "no answer");
            return {{"summary", *model.answer_}};
        }
        OneAnswerModel& model;
    };

    std::optional<std::string> answer_;
    bool available_;
};

// The optional facts stay unset, and an unset fact leaves its line out of the prompt.
FanHealthReport report(Status status, int checks) {
    FanHealthReport result;
    result.status = status;
    result.comparableChecks = checks;
    return result;
}

// 15 March 2025, noon UTC.
const Date march2025 = Date::fromUnix(1742040000);

TEST(FanHealthNarrator, PromptWithEveryFact) {
    testing::ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    testing::ScopedEnvironment zone("TZ", "UTC");
    FanHealthReport full = report(Status::watch, 4);
    full.firstCheck = march2025;
    full.loudnessChange = -1.6;
    // The prompt rounds the noise floor up, so 1.2 reads 2 dB, while the changes go to the nearest
    // whole number: -0.074 reads -7%.
    full.noiseFloor = 1.2;
    full.topSpeedChange = -0.074;
    full.newWhineRPM = 3412.5;
    FanTopSpeed first;
    first.fan = 0;
    first.change = -0.062;
    first.since = march2025;
    // With no change set, this fan gets no line. Fans count from zero in the report and from one
    // in the prompt.
    FanTopSpeed unchanged;
    unchanged.fan = 1;
    full.fanTopSpeeds = {first, unchanged};

    EXPECT_EQ(FanHealthNarrator::prompt(full, "English"),
              "Status: watch\n"
              "Checks compared: 4\n"
              "First check: March 2025\n"
              "Loudness compared with the first check: -2 dB (changes under 2 dB are normal variation)\n"
              "Top speed compared with the first check: -7%\n"
              "A new whine appeared around 3413 RPM\n"
              "Fan 1 top speed in everyday use compared with March 2025: -6% (changes under 5% are normal)\n"
              "Write it in English.");
}

TEST(FanHealthNarrator, PromptWithStatusAndCountOnly) {
    EXPECT_EQ(FanHealthNarrator::prompt(report(Status::good, 2), "German"),
              "Status: good\nChecks compared: 2\nWrite it in German.");
}

TEST(FanHealthNarrator, LoudnessSign) {
    // The plus sign is decided before rounding, and zero gets one. -0.4 gets none and then rounds
    // to a zero without its minus, so it reads 0.
    const std::vector<std::pair<double, std::string>> cases{{0, "+0"}, {-0.4, "0"}, {-1.6, "-2"}, {2.5, "+3"}};
    for (const auto& [change, written] : cases) {
        FanHealthReport value = report(Status::good, 2);
        value.loudnessChange = change;
        value.noiseFloor = 1;
        EXPECT_NE(FanHealthNarrator::prompt(value, "English")
                      .find("first check: " + written + " dB (changes under 1 dB"),
                  std::string::npos)
            << change;
    }
}

TEST(FanHealthNarrator, SummaryTrimmedFromTheAnswer) {
    OneAnswerModel model("\n  Your fans sound just as they did.  \n");
    EXPECT_EQ(FanHealthNarrator::narrate(report(Status::good, 2), model, "English", true),
              "Your fans sound just as they did.");
    ASSERT_EQ(model.prompts.size(), 1u);
    EXPECT_EQ(model.prompts[0], FanHealthNarrator::prompt(report(Status::good, 2), "English"));
}

TEST(FanHealthNarrator, ALongAnswerIsCappedBeforeItIsKept) {
    OneAnswerModel model(std::string(100000, 'w'));
    const auto summary = FanHealthNarrator::narrate(report(Status::good, 2), model, "English", true);
    ASSERT_TRUE(summary);
    // Matching answerText on the same text ties the summary to that function's limit; the size
    // check below shows that it really cuts.
    EXPECT_EQ(*summary, answerText(std::string(100000, 'w')));
    EXPECT_LT(summary->size(), 500u);
}

TEST(FanHealthNarrator, NoSummaryWhenTheModelCannotOrDoesNotAnswer) {
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        bool available, supported;
        Status status;
        bool asked;
    };
    // The first three cases must stop before a prompt is sent. In the last two the model is asked,
    // and an error or an answer of white space alone becomes no summary; an exception that escaped
    // narrate() would fail the test.
    const std::vector<Case> cases{
        {"no model", "Fine.", false, true, Status::good, false},
        {"language not written", "Fine.", true, false, Status::good, false},
        {"status unknown", "Fine.", true, true, Status::unknown, false},
        {"model error", std::nullopt, true, true, Status::good, true},
        {"blank answer", " \n\t\n ", true, true, Status::good, true},
    };
    for (const Case& c : cases) {
        OneAnswerModel model(c.answer, c.available);
        // Language support is decided by the last argument here; the fake model's own
        // supportsLocale says yes in each case.
        EXPECT_EQ(FanHealthNarrator::narrate(report(c.status, 1), model, "English", c.supported), std::nullopt)
            << c.name;
        EXPECT_EQ(model.prompts.size(), c.asked ? 1u : 0u) << c.name;
    }
}

TEST(FanHealthNarrator, TheSystemModelWithoutAServerGivesNoSummary) {
    // The status is worth telling and the language is supported, so the missing summary can come
    // from the model alone.
    UnavailableLanguageModel model(LanguageModelUnavailableReason::deviceNotEligible);
    EXPECT_EQ(FanHealthNarrator::narrate(report(Status::attention, 3), model, "English", true), std::nullopt);
}

} // namespace
} // namespace aerlo
