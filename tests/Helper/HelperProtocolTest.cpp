/*
 * Pins down what the app and the helper daemon exchange: service names, integer codes, JSON
 * records, and the arguments and replies of each link method. Arguments travel as a JSON array in
 * declaration order and are decoded against the method's own types, while replies are encoded and
 * decoded through the same method description. Bad input is handled in three ways: codes out of
 * range fall back to a default, tryDecode gives no value, and the link decoders throw
 * json::DecodingError. Both ends must agree on these forms, so a failure here means that the wire
 * format has changed.
 */
#include "Helper/HelperProtocol.h"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace aerlo {
namespace {

using json::Json;

TEST(HelperProtocol, ServiceNamesFollowTheBundleIdentifier) {
    EXPECT_EQ(helperLabel(), "com.mellorin.aerlo.helper");
    EXPECT_EQ(helperPlistName(), "com.mellorin.aerlo.helper.plist");
    // With no bundle identifier the label falls back to the app's own; otherwise ".helper" is
    // appended to the identifier given.
    EXPECT_EQ(helperLabelFor(std::nullopt), "com.mellorin.aerlo.helper");
    EXPECT_EQ(helperLabelFor("org.example.tool"), "org.example.tool.helper");
}

TEST(HelperProtocol, IntegerCodesOutsideTheirRangeAreNoneOrTheDaemonsDefault) {
    // responsivenessFromIndex returns no value for an unknown code, whereas the FromWire functions
    // must always yield something usable: 7 becomes automatic, and source 9 becomes overall.
    EXPECT_EQ(responsivenessFromIndex(2), Responsiveness::fast);
    EXPECT_FALSE(responsivenessFromIndex(3));
    EXPECT_FALSE(responsivenessFromIndex(-1));
    EXPECT_EQ(responsivenessFromWire(1), Responsiveness::gradual);
    EXPECT_EQ(responsivenessFromWire(7), Responsiveness::automatic);
    EXPECT_EQ(responsivenessFromWire(-1), Responsiveness::automatic);
    EXPECT_EQ(sourceFromWire(5), TemperatureSource::memory);
    EXPECT_EQ(sourceFromWire(9), TemperatureSource::overall);
    EXPECT_EQ(sourceFromWire(-3), TemperatureSource::overall);
}

TEST(HelperProtocol, HandoverRecordEncodesDateReasonAndLeavesOutNoRequest) {
    HandoverRecord record;
    // Dates are written as seconds counted from 978307200 in Unix time, so this one is encoded as
    // 60.
    record.date = Date::fromUnix(978307200.0 + 60);
    record.reason = HandoverReason::sleep;
    record.priorState = 1;
    record.leaseAge = 3.5;
    record.actual = {0.25, 0.5};
    record.restored = false;
    record.outcomes = std::vector{RestoreOutcome::restored, RestoreOutcome::failed};

    const Json encoded = json::toJson(record);
    EXPECT_EQ(encoded["date"], 60);
    EXPECT_EQ(encoded["reason"], "sleep");
    EXPECT_EQ(encoded["outcomes"], Json::array({"restored", "failed"}));
    // A missing request is left out as a key, not written as null.
    EXPECT_FALSE(encoded.contains("requested"));
    EXPECT_EQ(json::decode<HandoverRecord>(encoded.dump()), record);

    record.requested = 0.4;
    EXPECT_EQ(json::decode<HandoverRecord>(json::encode(record)), record);
}

TEST(HelperProtocol, HandoverRecordDecodingRequiresWhatTheDaemonAlwaysWrites) {
    const Json full = Json::parse(R"({"date":60,"reason":"appUnresponsive","priorState":0,"leaseAge":21,
        "requested":0.3,"actual":[0.3],"restored":true,"outcomes":["restored"]})");
    ASSERT_TRUE(json::tryDecode<HandoverRecord>(full));

    // Just these two keys may be absent. They decode to empty optionals, while lacking one of the
    // keys in the loop below makes the whole record fail.
    Json lacking = full;
    lacking.erase("requested");
    lacking.erase("outcomes");
    const auto sparse = json::tryDecode<HandoverRecord>(lacking);
    ASSERT_TRUE(sparse);
    EXPECT_FALSE(sparse->requested);
    EXPECT_FALSE(sparse->outcomes);

    for (const char* required : {"date", "reason", "priorState", "leaseAge", "actual", "restored"}) {
        Json without = full;
        without.erase(required);
        EXPECT_FALSE(json::tryDecode<HandoverRecord>(without)) << required;
    }
    // Reasons are matched exactly, case included, so "Sleep" is refused although "sleep" is valid.
    for (const char* reason : {"Sleep", "nap", ""}) {
        Json wrong = full;
        wrong["reason"] = reason;
        EXPECT_FALSE(json::tryDecode<HandoverRecord>(wrong)) << reason;
    }
    Json badOutcome = full;
    badOutcome["outcomes"] = Json::array({"restored", "lost"});
    EXPECT_FALSE(json::tryDecode<HandoverRecord>(badOutcome));
}

TEST(HelperProtocol, OneBadRecordMakesTheWholeLogUndecodable) {
    // The first record is valid and the second has the unknown reason "sleeping". No partial log
    // is returned.
    const auto log = Json::parse(R"([{"date":1,"reason":"helperStart","priorState":-1,"leaseAge":0,"actual":[],
        "restored":true,"outcomes":[]},{"date":2,"reason":"sleeping","priorState":-1,"leaseAge":0,"actual":[],
        "restored":true}])");
    EXPECT_FALSE(json::tryDecode<std::vector<HandoverRecord>>(log));
}

TEST(HelperProtocol, TelemetryWithOnlyADeltaIsOneKey) {
    const ControlTelemetry idle;
    const Json encoded = json::toJson(idle);
    // appliedDelta is written even when it is zero, and the unset fields are omitted. That is why
    // an empty object is refused further down.
    EXPECT_EQ(encoded, Json::parse(R"({"appliedDelta":0})"));
    EXPECT_EQ(json::decode<ControlTelemetry>(encoded.dump()), idle);

    const ControlTelemetry busy{0.5, 0.4, 0.6, 0.1, "quieter at night"};
    EXPECT_EQ(json::decode<ControlTelemetry>(json::encode(busy)), busy);
    EXPECT_FALSE(json::tryDecode<ControlTelemetry>(Json::object()));
}

TEST(HelperProtocol, MethodNamesAreUniqueAndEachIsFoundByName) {
    std::set<std::string_view> names;
    // The fold inserts each method's name into a set, so two methods sharing a name would leave it
    // one short. Adding a method to link::methods means raising the 13 below.
    std::apply([&](const auto&... method) { (names.insert(method.name), ...); }, link::methods);
    EXPECT_EQ(names.size(), 13u);

    for (auto name : names) {
        std::string_view visited;
        EXPECT_TRUE(link::visitMethod(name, [&](const auto& method) { visited = method.name; }));
        EXPECT_EQ(visited, name);
    }
    // Lookup needs the exact name: the trailing colon prevents a match, so the visitor must not
    // run and the result is false.
    EXPECT_FALSE(link::visitMethod("setFan:", [](const auto&) { FAIL(); }));
}

TEST(HelperProtocol, ArgumentsRoundTripInOrder) {
    // The order of the array is the only thing that tells the arguments apart, since no names are
    // sent. Swapping source and responsiveness would still decode, with the wrong meaning.
    const Json wire = link::encodeArguments(link::setTargetTemperature, 62.5, link::Integer{1}, link::Integer{2}, 0.8);
    EXPECT_EQ(wire, Json::parse("[62.5,1,2,0.8]"));
    const auto [target, source, responsiveness, limit] = link::decodeArguments(link::setTargetTemperature, wire);
    EXPECT_EQ(target, 62.5);
    EXPECT_EQ(source, 1);
    EXPECT_EQ(responsiveness, 2);
    EXPECT_EQ(limit, 0.8);

    const auto [on] = link::decodeArguments(link::setReleasesFansOnSleep,
                                            link::encodeArguments(link::setReleasesFansOnSleep, false));
    EXPECT_FALSE(on);
    EXPECT_EQ(link::decodeArguments(link::getVersion, Json::array()), std::tuple<>{});
}

TEST(HelperProtocol, ArgumentsOfTheWrongShapeAreRefusedNamingThePosition) {
    struct Case {
        const char* wire;
        const char* message;
    };
    // The first three rows fail on shape: too few, too many, or an object in place of an array.
    // The others have two elements, and the message gives the zero-based index of the bad one. A
    // fraction such as 0.5 is no fan index, and true is not taken as a number.
    const Case cases[] = {
        {"[0]", "expected 2 arguments"},
        {"[0, 1200, 3]", "expected 2 arguments"},
        {R"({"fan":0})", "expected 2 arguments"},
        {R"(["0", 1200])", "[0]: expected a whole number"},
        {"[0.5, 1200]", "[0]: expected a whole number"},
        {"[0, true]", "[1]: expected a number"},
    };
    for (const auto& c : cases) {
        try {
            link::decodeArguments(link::setFan, Json::parse(c.wire));
            // Reached only if decoding did not throw, which is itself a failure.
            ADD_FAILURE() << c.wire;
        } catch (const json::DecodingError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.wire;
        }
    }
    EXPECT_THROW(link::decodeArguments(link::setReleasesFansOnSleep, Json::parse("[1]")), json::DecodingError);
    EXPECT_THROW(link::decodeArguments(link::setThermalProfile, Json::parse("[{}]")), json::DecodingError);
}

TEST(HelperProtocol, NonFiniteRealsArriveAsNotANumber) {
    // JSON has no literal for NaN or infinity. Both come back as NaN, so the receiver can't tell
    // an infinite limit from an undefined one and has to check with isnan.
    const Json wire = link::encodeArguments(link::setTargetTemperature, std::nan(""), link::Integer{0},
                                            link::Integer{0}, INFINITY);
    const auto [target, source, responsiveness, limit] = link::decodeArguments(link::setTargetTemperature, wire);
    EXPECT_TRUE(std::isnan(target));
    EXPECT_TRUE(std::isnan(limit));
}

TEST(HelperProtocol, RepliesRoundTripAndNoneMeansDone) {
    // For methods that return an optional error text, null stands for success and a string for the
    // reason of the failure.
    EXPECT_EQ(link::encodeReply(link::setAllAuto, std::nullopt), Json(nullptr));
    EXPECT_EQ(link::decodeReply(link::setAllAuto, Json(nullptr)), std::nullopt);
    EXPECT_EQ(link::decodeReply(link::setFan, link::encodeReply(link::setFan, std::string("No such fan"))),
              "No such fan");
    EXPECT_EQ(link::decodeReply(link::getVersion, link::encodeReply(link::getVersion, helperProtocolVersion)), 24);
    EXPECT_EQ(link::decodeReply(link::getHandoverLog, link::encodeReply(link::getHandoverLog, "")), "");
    EXPECT_THROW(link::decodeReply(link::getControlState, Json("driving")), json::DecodingError);
}

} // namespace
} // namespace aerlo
