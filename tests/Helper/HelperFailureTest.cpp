/*
 * Checks that helper failures survive the trip as plain English sentences. englishText turns a
 * HelperFailure into the text that travels, and helperFailureOf turns received text back into a
 * kind and, where the sentence varies, a detail. Most tables are run in both directions, so
 * changing a wording on one side alone breaks them. One test takes its texts from a real SMC
 * object over a fake transport, and the last one holds that text matching no known sentence comes
 * back whole as Kind::other.
 */
#include "Helper/HelperFailure.h"

#include "Sensing/SMC.h"
#include "Support/FakeSmc.h"

#include <gtest/gtest.h>

using namespace aerlo;
using Kind = HelperFailure::Kind;

// The texts the link and the client carried before the kinds existed, byte for byte: an app reads each back as
// its kind, and the daemon and the client still write them.
TEST(HelperFailure, EveryKindIsReadBackFromTheTextTheLinkCarries) {
    // The detail holds just the part of the sentence that varies, such as "Broken pipe", "GPU" or
    // a fan number. Kinds with a fixed sentence leave it out.
    const std::pair<std::string, HelperFailure> cases[] = {
        {"Helper unavailable: The helper did not answer in time.", {Kind::timedOut}},
        {"Helper unavailable: The connection to the helper was interrupted.", {Kind::interrupted}},
        {"Helper unavailable: The helper's reply could not be read.", {Kind::unreadable}},
        {"Helper unavailable: The helper connection was closed.", {Kind::closed}},
        {"Helper unavailable: The helper is not running.", {Kind::notRunning}},
        {"Helper unavailable: The helper's socket belongs to another user, so Aerlo did not use it.",
         {Kind::foreignSocket}},
        {"Helper unavailable: Aerlo may not connect to the helper.", {Kind::notPermitted}},
        {"Helper unavailable: Couldn't connect to the helper: Broken pipe.", {Kind::connectFailed, "Broken pipe"}},
        {"The helper could not open the SMC", {Kind::smcUnavailable}},
        {"No such fan", {Kind::noSuchFan}},
        {"Could not read the limits of fan 2", {Kind::fanLimitsUnreadable, "2"}},
        {"Your Mac is very hot, so macOS is running the fans until it cools down", {Kind::thermalPressure}},
        {"This Mac has no GPU temperature sensor Aerlo can read", {Kind::noSensor, "GPU"}},
        {"Invalid temperature", {Kind::invalidTemperature}},
        {"Invalid thermal profile", {Kind::invalidProfile}},
        {"Invalid correction", {Kind::invalidCorrection}},
        {"No fan could be driven", {Kind::noFanDriven}},
        {"macOS did not release fan 3 for manual control", {Kind::fanNotReleased, "3"}},
        {"The SMC's fan count could not be decoded", {Kind::fanCountUndecodable}},
        {"The SMC's fan count is more than a Mac has", {Kind::fanCountImplausible}},
        {"macOS hasn't confirmed control of every fan (fan 1 still manual; fan 3 couldn't be checked). Aerlo keeps "
         "trying.",
         {Kind::fansUnconfirmed, "1;3"}},
    };
    // Kind::other serves as the count of known kinds, which works while it is declared last and
    // numbering starts at zero. A new kind placed before it needs its own row above.
    ASSERT_EQ(std::size(cases), std::size_t(Kind::other)) << "a kind without a case";
    for (const auto& [text, failure] : cases) {
        EXPECT_EQ(englishText(failure), text);
        EXPECT_EQ(helperFailureOf(text), failure) << text;
        // isUnavailable has to agree with the prefix for each row: true for a timeout, false for
        // "No such fan", which is an answer from a helper that was reached.
        EXPECT_EQ(failure.isUnavailable(), text.starts_with("Helper unavailable: ")) << text;
    }
}

// The daemon answers the SMC's own reason when the fan count does not read; the app knows each.
TEST(HelperFailure, TheSMCsFanCountReasonsAreKinds) {
    const auto reasonFor = [](const std::string& type, std::uint8_t count) {
        aerlo::testing::FakeSmc fake;
        // Sets the fan count key's type and its single byte separately, so a case can spoil one
        // and keep the other valid. If the read succeeded, the empty fallback text would map to
        // Kind::other and the expectation would fail.
        fake.setBytes("FNum", type, {count});
        return helperFailureOf(SMC(fake.transport()).readFanCount().error.value_or("")).kind;
    };
    EXPECT_EQ(reasonFor("ui8 ", SMC::mostFans + 1), Kind::fanCountImplausible);
    EXPECT_EQ(reasonFor("{abc", 2), Kind::fanCountUndecodable);
}

// Either list may be missing or hold several fans; the app gets each list on its own to word it.
TEST(HelperFailure, TheUnconfirmedFansAreReadBackListByList) {
    const std::pair<std::string, UnconfirmedFans> cases[] = {
        {"macOS hasn't confirmed control of every fan (fan 1, 2 still manual). Aerlo keeps trying.", {"1, 2", ""}},
        {"macOS hasn't confirmed control of every fan (fan 2 couldn't be checked). Aerlo keeps trying.", {"", "2"}},
        {"macOS hasn't confirmed control of every fan (fan 4 still manual; fan 1, 3 couldn't be checked). Aerlo "
         "keeps trying.",
         {"4", "1, 3"}},
    };
    for (const auto& [text, fans] : cases) {
        // detail() packs both lists into one string, with a semicolon between the lists and commas
        // inside each, as in "1;3" for one fan in each.
        const HelperFailure failure{Kind::fansUnconfirmed, fans.detail()};
        EXPECT_EQ(englishText(failure), text);
        EXPECT_EQ(helperFailureOf(text), failure) << text;
        // Splits the packed detail again, so a fan that is still manual can't end up in the list
        // of unchecked ones.
        const auto read = UnconfirmedFans::of(helperFailureOf(text).detail);
        EXPECT_EQ(read.stillManual, fans.stillManual) << text;
        EXPECT_EQ(read.unchecked, fans.unchecked) << text;
    }
}

TEST(HelperFailure, AnyOtherTextStaysAsItCame) {
    // Near misses of known sentences: extra text at the end, a missing fan number, the unavailable
    // prefix on a daemon's answer, empty parentheses, the two lists in reverse order, and one list
    // given twice. Matching therefore has to cover the whole sentence, not just its start.
    for (const std::string text : {"Helper unavailable: no answer", "The SMC answered 0x84", "No such fan 2",
                                   "Could not read the limits of fan ", "Helper unavailable: No such fan", "",
                                   "macOS hasn't confirmed control of every fan (). Aerlo keeps trying.",
                                   "macOS hasn't confirmed control of every fan (fan 3 couldn't be checked; fan 1 "
                                   "still manual). Aerlo keeps trying.",
                                   "macOS hasn't confirmed control of every fan (fan 1 still manual; fan 2 still "
                                   "manual). Aerlo keeps trying."}) {
        // The received text itself becomes the detail, which is what lets englishText give it back
        // unchanged.
        EXPECT_EQ(helperFailureOf(text), (HelperFailure{Kind::other, text})) << text;
        EXPECT_EQ(englishText(helperFailureOf(text)), text);
    }
}
