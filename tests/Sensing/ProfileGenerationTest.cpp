/*
 * Checks how a language model's answers adjust a thermal profile: the prompt built from the
 * machine description, the limited run of requests, the merging of answers by medians into the
 * standard profile, and the choice of what to install before and after a run. The standard profile
 * is both the base of the merge and the fallback when no answer comes. Most tests drive the run
 * with a scripted model in the process; the last one sends it through an HTTP server, so that
 * parsing and checking of real replies take part.
 */
#include "Platform/LanguageModel.h"
#include "Platform/OpenAICompatibleModel.h"
#include "Sensing/HardwareInfo.h"
#include "Sensing/ProfileGeneration.h"
#include "Support/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <variant>

namespace aerlo {
namespace {

using R = ThermalRegion;
using Kind = LanguageModelError::Kind;
using testing::FakeHttpServer;

MachineDescription laptop() {
    MachineDescription m;
    m.model = "Mac15,6";
    m.marketingName = "MacBook Pro (14-inch, M3 Pro)";
    m.chip = "Apple M3 Pro";
    m.family = ChipFamily::m3;
    m.fanCount = 2;
    m.hasBattery = true;
    // Regions not set here keep a count of zero, which the prompt reports as not measured.
    m.sensorCounts[R::cpu] = 8;
    m.sensorCounts[R::battery] = 1;
    return m;
}

// Every region once with the same time constant and no adjustment, unless changed.
GeneratedProfile answer(std::map<std::string, std::pair<int, int>> changed = {}, std::string summary = "Warms up fast.") {
    GeneratedProfile profile{{}, std::move(summary)};
    for (R region : allThermalRegions) {
        const std::string name(json::rawValue(region));
        // Points are hundredths of weight, so {2, 100} asks for 0.02 more weight and 100 s. The
        // map is taken by value because operator[] needs one that is not const.
        const auto [points, seconds] = changed.count(name) ? changed[name] : std::pair{0, 100};
        profile.regions.push_back({name, points, seconds});
    }
    return profile;
}

const ThermalProfile::Region& regionOf(const ThermalProfile& profile, R region) {
    // The region has to be in the profile, since the iterator is dereferenced directly. The
    // reference points into the profile and is valid only as long as that is.
    return *std::find_if(profile.regions.begin(), profile.regions.end(),
                         [&](const ThermalProfile::Region& r) { return r.region == region; });
}

TEST(ProfileGeneration, AnswersCombineByTheirMedians) {
    const auto machine = laptop();
    const auto standard = ThermalProfile::standard(machine);
    auto third = answer({{"cpu", {4, 100}}});
    // If this entry counted instead, the cpu points would be 2, -1 and -4, with a median of -1
    // where 2 is expected.
    third.regions.push_back({"cpu", -4, 100}); // a repeated region: the first entry counts
    third.regions.push_back({"npu", 4, 100});  // an unknown one is ignored
    // Two answers still name the battery, and the median of an even count is the mean of the
    // middle pair: 300 and 301 give 300.5.
    std::erase_if(third.regions, [](const GeneratedRegion& r) { return r.region == "battery"; });
    std::vector answers{answer({{"cpu", {2, 100}}, {"battery", {0, 300}}}, "  Stays cool.\n"),
                        answer({{"cpu", {-1, 100}}, {"battery", {0, 301}}}), third};
    // With the gpu gone from each answer there is no median to take, so its time constant and
    // reason have to come from the standard profile.
    for (auto& a : answers) std::erase_if(a.regions, [](const GeneratedRegion& r) { return r.region == "gpu"; });

    const Date now{800'000'000};
    const auto profile = ThermalProfile::applyAnswers(answers, standard, machine, now);
    // cpu moves by the median 2 points (not the mean): 0.07 + 0.02 against io's untouched 0.05, before both are
    // scaled by the same sum.
    EXPECT_DOUBLE_EQ(regionOf(profile, R::cpu).weight / regionOf(profile, R::io).weight, 0.09 / 0.05);
    EXPECT_EQ(regionOf(profile, R::battery).timeConstant, 300.5);
    EXPECT_EQ(regionOf(profile, R::io).timeConstant, 100);
    EXPECT_EQ(regionOf(profile, R::gpu).timeConstant, regionOf(standard, R::gpu).timeConstant); // named by none
    EXPECT_EQ(regionOf(profile, R::gpu).reason, regionOf(standard, R::gpu).reason);
    // The summary is not merged: it is the first answer's, with the surrounding white space
    // trimmed.
    EXPECT_EQ(profile.summary, "Stays cool.");
    EXPECT_EQ(profile.origin, ThermalProfile::Origin::foundationModel);
    EXPECT_EQ(profile.created, now);
    EXPECT_EQ(profile.signature, standard.signature);
    // Normalizing once more changes nothing, so the merged profile already keeps the bounds and
    // the sum that normalizing imposes.
    EXPECT_EQ(profile, profile.normalized());
}

TEST(ProfileGeneration, ThePromptDescribesTheMacAndEveryRegion) {
    auto machine = laptop();
    machine.sensorCounts[R::memory] = 1;
    // A region absent from the map has to read like one with a count of zero, as the gpu has here.
    machine.sensorCounts.erase(R::io);
    EXPECT_EQ(ThermalProfile::regionLine(R::cpu, machine),
              "- cpu: " + detail(R::cpu) + "; base weight 7%; 8 sensors readable");
    // One sensor takes the singular, and the base weight of 0.20 is written as a percentage.
    EXPECT_EQ(ThermalProfile::regionLine(R::battery, machine),
              "- battery: " + detail(R::battery) + "; base weight 20%; 1 sensor readable");
    EXPECT_TRUE(ThermalProfile::regionLine(R::gpu, machine).ends_with("; base weight 7%; not measured on this Mac"));
    EXPECT_TRUE(ThermalProfile::regionLine(R::io, machine).ends_with("; not measured on this Mac"));

    const std::string prompt = profilePrompt(machine, "German");
    EXPECT_EQ(prompt.substr(0, prompt.find("Regions:")),
              "Mac: MacBook Pro (14-inch, M3 Pro) (model identifier Mac15,6), chip Apple M3 Pro.\n"
              "Form factor: laptop with fans. Fans: 2.\n\n");
    // The region lines follow a fixed order, with battery first, chassis next and io last,
    // whichever sensors the machine has.
    EXPECT_NE(prompt.find("Regions:\n" + ThermalProfile::regionLine(R::battery, machine) + "\n- chassis: "),
              std::string::npos);
    EXPECT_TRUE(prompt.ends_with(ThermalProfile::regionLine(R::io, machine) +
                                 "\n\nWrite the summary in German, in plain everyday words for someone with no "
                                 "technical background."));
}

// A model that answers each request with the next scripted outcome and records what it was asked.
class ScriptedModel final : public LanguageModel {
public:
    using Outcome = std::variant<GeneratedProfile, Kind>;

    explicit ScriptedModel(std::vector<Outcome> script, bool supportsLanguage = true)
        : script_(std::move(script)), supportsLanguage_(supportsLanguage) {}

    std::optional<LanguageModelUnavailableReason> unavailableReason() const override { return std::nullopt; }
    bool supportsLocale(std::string_view) const override { return supportsLanguage_; }
    // Sessions hold a reference to this model and share its script and prompt list. A new session
    // therefore goes on with the next outcome instead of starting over, and the model has to
    // outlive its sessions.
    std::unique_ptr<LanguageModelSession> makeSession(const std::string& instructions) override {
        EXPECT_EQ(instructions, profileInstructions());
        return std::make_unique<Session>(*this);
    }

    std::vector<std::string> prompts;

private:
    struct Session final : LanguageModelSession {
        explicit Session(ScriptedModel& model) : model(model) {}
        json::Json respond(const std::string& prompt, const json::Json& schema, const GenerationOptions& options) override {
            EXPECT_EQ(schema, GeneratedProfile::schema());
            EXPECT_EQ(options.temperature, 0.5);
            EXPECT_TRUE(options.includeSchemaInPrompt);
            // The number of prompts recorded so far is the position in the script, so it is read
            // before the push. Recording comes before any throw, which makes failed requests count
            // as well.
            const auto index = model.prompts.size();
            model.prompts.push_back(prompt);
            // at() throws when there are more requests than scripted outcomes, so a surplus
            // request does not pass unnoticed.
            const Outcome& outcome = model.script_.at(index);
            if (const auto* kind = std::get_if<Kind>(&outcome))
                throw LanguageModelError(*kind, "request " + std::to_string(index + 1));
            // Set only on success. Numbering by request lets a test tell which answer a profile
            // was credited to.
            answeredBy = "model of request " + std::to_string(index + 1);
            return json::toJson(std::get<GeneratedProfile>(outcome));
        }
        std::string answeringModel() const override { return answeredBy; }
        ScriptedModel& model;
        std::string answeredBy;
    };

    std::vector<Outcome> script_;
    bool supportsLanguage_;
};

TEST(ProfileGeneration, MakesAtMostFourRequestsAndStopsAtThreeAnswers) {
    const auto fine = answer();
    struct Case {
        std::vector<ScriptedModel::Outcome> script;
        std::size_t requests;
        std::optional<std::string> error;
    };
    // The first row leaves its fourth outcome unused. The third gets two answers out of four
    // requests, and that is still enough for a profile. The last two get none, and the error that
    // comes out is that of the last request, not the first.
    const Case cases[] = {
        {{fine, fine, fine, fine}, 3, std::nullopt},
        {{Kind::failed, fine, fine, fine}, 4, std::nullopt},
        {{Kind::failed, fine, Kind::malformedAnswer, fine}, 4, std::nullopt},
        {{Kind::failed, Kind::failed, Kind::malformedAnswer, Kind::failed}, 4, "request 4"},
        {{Kind::failed, Kind::failed, Kind::malformedAnswer, Kind::unavailable}, 4, "request 4"},
    };
    for (const auto& c : cases) {
        ScriptedModel model(c.script);
        try {
            const auto profile = ThermalProfile::generate(laptop(), model, "en");
            EXPECT_FALSE(c.error);
            EXPECT_EQ(profile.summary, "Warms up fast.");
            // Credited to the model whose answer gave the summary: the first that answered.
            const auto first = std::find_if(c.script.begin(), c.script.end(), [](const auto& outcome) {
                return std::holds_alternative<GeneratedProfile>(outcome);
            });
            // In the second row the first answer is at index 1, so the credit goes to request 2.
            EXPECT_EQ(profile.madeBy, "model of request " + std::to_string(first - c.script.begin() + 1));
        } catch (const LanguageModelError& error) {
            // An empty expectation is unequal to any message, so an error in a row that should
            // give a profile fails here too.
            EXPECT_EQ(c.error, error.what());
        }
        EXPECT_EQ(model.prompts.size(), c.requests);
        for (const auto& prompt : model.prompts) EXPECT_NE(prompt.find("summary in English,"), std::string::npos);
    }
}

TEST(ProfileGeneration, TheSummaryIsAskedInTheAppsLanguageWhenTheModelWritesIt) {
    // The script is empty because choosing the language makes no request. Unknown or empty codes
    // fall back to English, and a region is added in parentheses.
    ScriptedModel model({});
    for (auto [localization, name] : {std::pair{"de", "German"}, std::pair{"pt-BR", "Portuguese (Brazil)"},
                                      std::pair{"en-GB", "English (United Kingdom)"}, std::pair{"en", "English"},
                                      std::pair{"zz", "English"}, std::pair{"", "English"}})
        EXPECT_EQ(modelLanguage(model, localization).name, name) << localization;
}

TEST(ProfileGeneration, AnUnsupportedLanguageSwitchesTheRestToEnglish) {
    // The refusal uses up one of the four requests, which leaves just enough for three answers.
    ScriptedModel model({Kind::unsupportedLanguageOrLocale, answer(), answer(), answer()});
    const auto profile = ThermalProfile::generate(laptop(), model, "de");
    ASSERT_EQ(model.prompts.size(), 4u);
    EXPECT_NE(model.prompts[0].find("summary in German,"), std::string::npos);
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NE(model.prompts[i].find("summary in English,"), std::string::npos);
    // The answers were written in English while the app runs in German, so their text is replaced
    // by a fixed sentence naming the model that answered first.
    EXPECT_EQ(profile.summary, "model of request 2 adjusted this profile for your Mac.");

    // This model says beforehand that it cannot write German, so English is asked from the first
    // request and none is lost to a refusal.
    ScriptedModel notGerman({answer(), answer(), answer()}, false);
    EXPECT_EQ(ThermalProfile::generate(laptop(), notGerman, "de").summary,
              "model of request 1 adjusted this profile for your Mac.");
    // Without a known model name the sentence falls back to a general wording.
    EXPECT_EQ(profileAdjustedInEnglishSummary(std::nullopt),
              "The local language model adjusted this profile for your Mac.");
    EXPECT_NE(notGerman.prompts[0].find("summary in English,"), std::string::npos);

    // After the switch a second refusal is an error like any other.
    ScriptedModel refusing(std::vector<ScriptedModel::Outcome>(4, Kind::unsupportedLanguageOrLocale));
    try {
        ThermalProfile::generate(laptop(), refusing, "de");
        FAIL() << "no answer, yet a profile";
    } catch (const LanguageModelError& error) {
        EXPECT_EQ(error.kind(), Kind::unsupportedLanguageOrLocale);
        EXPECT_STREQ(error.what(), "request 4");
    }

    // The switch from British to plain English keeps the model's own summary, because the app's
    // language is English either way.
    ScriptedModel british({Kind::unsupportedLanguageOrLocale, answer(), answer(), answer()});
    EXPECT_EQ(ThermalProfile::generate(laptop(), british, "en-GB").summary, "Warms up fast.");
}

TEST(ProfileGeneration, WithoutAModelTheStandardProfileIsUsedAndTheReasonShown) {
    const std::pair<LanguageModelUnavailableReason, ProfileNote> reasons[] = {
        {LanguageModelUnavailableReason::deviceNotEligible, ProfileNote::noLanguageModel},
        {LanguageModelUnavailableReason::appleIntelligenceNotEnabled, ProfileNote::languageModelNotSetUp},
        {LanguageModelUnavailableReason::modelNotReady, ProfileNote::languageModelNotReady},
        {LanguageModelUnavailableReason::other, ProfileNote::languageModelUnavailable},
    };
    for (const auto& [reason, note] : reasons)
        EXPECT_EQ(profileUnavailability(UnavailableLanguageModel(reason)), note);
    // A model without an unavailable reason gives no note, which is what allows a run to start.
    EXPECT_EQ(profileUnavailability(ScriptedModel({})), std::nullopt);

    const auto machine = laptop();
    const auto standard = ThermalProfile::standard(machine);
    // Three kinds of stored profile matter below: a standard one, one made by a model for this
    // machine, and one whose signature belongs to another machine.
    auto modelMade = standard;
    modelMade.origin = ThermalProfile::Origin::foundationModel;
    auto otherMac = modelMade;
    otherMac.signature = "p3|Mac14,2|cpu|fans:0";
    const std::optional<ProfileNote> message = ProfileNote::noLanguageModel;
    using Stored = std::optional<ThermalProfile>;
    struct Case {
        Stored stored;
        std::optional<ProfileNote> message;
        bool force;
        Stored install;
        bool generate;
    };
    // A run starts only in rows without a message, and of those the one with an unforced
    // model-made profile needs none. An empty install leaves the stored profile in place during
    // the run, while a missing or foreign one is replaced by the standard profile at once.
    const Case cases[] = {
        {std::nullopt, message, false, standard, false},
        {std::nullopt, std::nullopt, false, standard, true},
        {standard, message, false, standard, false},   // re-installed as stored
        {standard, std::nullopt, false, std::nullopt, true},
        {modelMade, std::nullopt, false, modelMade, false},
        {modelMade, std::nullopt, true, std::nullopt, true},
        {modelMade, message, true, standard, false},
        {otherMac, std::nullopt, false, standard, true},
    };
    // A standard profile is stamped when it is made.
    auto undated = [](std::optional<ThermalProfile> profile) {
        if (profile) profile->created = Date{};
        return profile;
    };
    for (const auto& c : cases) {
        const auto start = startProfileGeneration(c.stored, machine, c.message, c.force);
        EXPECT_EQ(undated(start.install), undated(c.install));
        EXPECT_EQ(start.generate, c.generate);
        // Putting back the stored profile unasked shows no note, as in the third row despite its
        // message. In the seventh row the run was forced, so the message has to appear.
        EXPECT_EQ(start.note, c.stored == c.install && !c.force ? std::nullopt : c.message);
    }

    // An empty result means nothing to install: a model-made profile of this machine outlives a
    // failed run. A standard or foreign one gives way to a fresh standard profile.
    EXPECT_EQ(profileAfterFailedGeneration(modelMade, machine), std::nullopt);
    EXPECT_EQ(undated(profileAfterFailedGeneration(standard, machine)), undated(standard));
    EXPECT_EQ(undated(profileAfterFailedGeneration(otherMac, machine)), undated(standard));
}

TEST(ProfileGeneration, AnInstalledProfileKeepsWhatThisMacTaught) {
    const auto machine = laptop();
    auto stored = ThermalProfile::standard(machine);
    stored.idlePower = 6;
    stored.sustainedPower = 70;
    stored.cooling = std::vector<CoolingModel>{CoolingModel(TemperatureSource::cpu)};
    auto generated = ThermalProfile::standard(machine);
    generated.origin = ThermalProfile::Origin::foundationModel;

    // The generated profile supplies the origin, while the power figures and cooling models come
    // from the stored one, so a new answer does not undo what was measured.
    const auto installed = keepingObserved(generated, stored);
    EXPECT_EQ(installed.origin, ThermalProfile::Origin::foundationModel);
    EXPECT_EQ(installed.idlePower, 6);
    EXPECT_EQ(installed.sustainedPower, 70);
    EXPECT_EQ(installed.cooling, stored.cooling);
    // Figures learned under another signature do not describe this machine, so the generated
    // profile comes back unchanged.
    stored.signature = "another Mac";
    EXPECT_EQ(keepingObserved(generated, stored), generated);
}

TEST(ProfileGeneration, PowerUpdatesWaitForHalfAWattIdleOrAWattSustained) {
    auto stored = ThermalProfile::standard(laptop());
    stored.idlePower = 5;
    stored.sustainedPower = 60;
    // Idle moves by 0.4 W and sustained by 0.9 W, both short of their thresholds, and the two are
    // not added together. The next line shows the same for falling values.
    EXPECT_EQ(profileWithPowerRange(stored, {5.4, 60.9}), std::nullopt);
    EXPECT_EQ(profileWithPowerRange(stored, {4.6, 59.1}), std::nullopt);
    // Reaching the threshold exactly is enough, and one of the two values suffices.
    EXPECT_EQ(profileWithPowerRange(stored, {5.5, 60})->idlePower, 5.5);
    EXPECT_EQ(profileWithPowerRange(stored, {5, 61})->sustainedPower, 61);
    EXPECT_EQ(profileWithPowerRange(stored, {0, 60})->idlePower, 3); // held within the laptop's bounds
}

std::string completion(const std::string& content) {
    // The answer travels as text in the message content, so it is JSON inside a JSON string.
    // Broken content therefore still arrives in a well-formed reply and fails only when the answer
    // itself is parsed.
    return FakeHttpServer::json(200, json::Json{{"choices", {{{"message", {{"content", content}}}}}}}.dump());
}

TEST(ProfileGeneration, ALocalServerGivingMalformedAnswersChangesNothing) {
    const auto machine = laptop();
    // The replies fail at different stages: JSON cut off in the middle, a complete answer with cpu
    // points of 9, and one that names no region.
    FakeHttpServer broken({completion(R"({"regions": [{"region": "cpu")"),
                           completion(json::toJson(answer({{"cpu", {9, 100}}})).dump()), // outside the guides
                           completion(R"({"regions":[],"summary":"x"})")});
    OpenAICompatibleModel model(*OpenAICompatibleModel::endpoint(broken.url()), "", {5, 64 * 1024});
    try {
        ThermalProfile::generate(machine, model, "en");
        FAIL() << "a malformed answer made a profile";
    } catch (const LanguageModelError& error) {
        EXPECT_EQ(error.kind(), Kind::malformedAnswer);
    }
    // Malformed answers use up requests like other failures, so the run ends at the limit of four
    // although three replies were set up.
    EXPECT_EQ(broken.requests().size(), 4u);
    auto stored = ThermalProfile::standard(machine);
    stored.origin = ThermalProfile::Origin::foundationModel;
    // After the failed run a stored model-made profile stays as it was.
    EXPECT_EQ(profileAfterFailedGeneration(stored, machine), std::nullopt);

    // The single reply serves all three requests. Three equal answers have themselves as medians,
    // so the cpu time constant is exactly 120.
    FakeHttpServer working({completion(json::toJson(answer({{"cpu", {2, 120}}}, "Quick to warm.")).dump())});
    OpenAICompatibleModel good(*OpenAICompatibleModel::endpoint(working.url()), "", {5, 64 * 1024});
    const auto profile = ThermalProfile::generate(machine, good, "en");
    EXPECT_EQ(working.requests().size(), 3u);
    EXPECT_EQ(profile.summary, "Quick to warm.");
    EXPECT_EQ(regionOf(profile, R::cpu).timeConstant, 120);
}

} // namespace
} // namespace aerlo
