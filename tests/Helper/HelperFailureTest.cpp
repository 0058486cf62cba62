#include "Helper/HelperFailure.h"

#include <gtest/gtest.h>

using namespace aerlo;
using Kind = HelperFailure::Kind;

// The texts the link and the client carried before the kinds existed, byte for byte: an app reads each back as
// its kind, and the daemon and the client still write them.
TEST(HelperFailure, EveryKindIsReadBackFromTheTextTheLinkCarries) {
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
    };
    ASSERT_EQ(std::size(cases), std::size_t(Kind::other)) << "a kind without a case";
    for (const auto& [text, failure] : cases) {
        EXPECT_EQ(englishText(failure), text);
        EXPECT_EQ(helperFailureOf(text), failure) << text;
        EXPECT_EQ(failure.isUnavailable(), text.starts_with("Helper unavailable: ")) << text;
    }
}

TEST(HelperFailure, AnyOtherTextStaysAsItCame) {
    for (const std::string text : {"Helper unavailable: no answer", "The SMC answered 0x84", "No such fan 2",
                                   "Could not read the limits of fan ", "Helper unavailable: No such fan", ""}) {
        EXPECT_EQ(helperFailureOf(text), (HelperFailure{Kind::other, text})) << text;
        EXPECT_EQ(englishText(helperFailureOf(text)), text);
    }
}
