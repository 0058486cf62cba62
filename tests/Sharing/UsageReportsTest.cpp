/*
 * Checks the two reports the app can upload, one on usage and one for improvement, down to the
 * exact bytes. fixtureFacts() supplies one set of facts that both golden tests turn into a report
 * and then into an upload body. Its values are picked so that rounding, sorting and filtering
 * leave visible traces. The remaining tests vary single facts, or start from empty ones, to pin
 * down when a part is left out and how figures are rounded.
 */
#include "Sharing/ReportEncoding.h"
#include "Sharing/UsageReports.h"

#include <gtest/gtest.h>

#include <limits>

namespace aerlo {
namespace {

// Fixed, because it appears word for word in the golden bodies.
constexpr const char* install = "5b0c3d2e-8f41-4a4e-9a57-0d1c2b3a4f5e";

ReportFacts fixtureFacts() {
    ReportFacts facts;
    facts.app = {"1.4", "212", false};
    facts.mac = {"Mac15,6", "MacBook Pro 14/M3", "Apple M3 Pro", "26.1", 18, 2};
    facts.language = "de";
    facts.helper = "ready";
    facts.source = TemperatureSource::cpu;
    facts.responsiveness = Responsiveness::gradual;
    facts.anticipatesWorkloads = true;
    facts.focusRule = false;
    facts.autoOnSleep = true;
    facts.menuBarIcon = true;
    facts.dockIcon = false;
    // Fan speeds are cut to whole numbers, not rounded: 1200.7 becomes 1200 and 5999.9 becomes
    // 5999.
    facts.fans = {{1200.7, 5999.9}, {1300, 6200}};
    // Three records, two of them health checks; the report carries these counts and not the
    // records.
    facts.recordPurposes = {CalibrationRecord::Purpose::calibration, CalibrationRecord::Purpose::healthCheck,
                            CalibrationRecord::Purpose::healthCheck};
    facts.workloadSamples = 140;
    facts.workloadDays = 5;
    facts.workloadModel = WorkloadModel::Report{Date{0}, 140, 2.0, 4.0, 5.0, 18};

    TemperatureSensors sensors;
    sensors.family = ChipFamily::m3;
    // Deliberately not in alphabetical order: the keys of a source are reported in the order held
    // here.
    sensors.keys[TemperatureSource::cpu] = {"Tp0f", "Tp01"};
    sensors.keys[TemperatureSource::gpu] = {"Tg0f"};
    sensors.informational = {{"TaRF", "Airflow"}, {"TW0P", "Wi-Fi"}};
    // Unknown keys, by contrast, are sorted by byte value, so "TA1b" comes before "Tz9x".
    // Informational keys come out the same way, with "TW0P" before "TaRF".
    sensors.unknownKeys = {"Tz9x", "TA1b"};
    facts.sensors = sensors;

    facts.sensorProfile.idleSamples = 12;
    facts.sensorProfile.busySamples = 3;
    // Readings are rounded to one decimal: 41.26 to 41.3 and 77.75 to 77.8.
    facts.sensorProfile.keys["Tp01"] = {41.26, 77.75};
    // A reading that was never taken stays in its pair as null, since the position tells idle from
    // busy.
    facts.sensorProfile.keys["Tg0f"] = {38.04, std::nullopt};
    facts.sensorProfile.keys["Tp 1"] = {40.0, 50.0};      // a space: not a plain key
    facts.sensorProfile.keys["T\xc3\xa9st"] = {40.0, 50.0}; // an accented letter: not plain either

    NoiseCalibration calibration;
    // Just the year and month of this date reach the report.
    calibration.date = Date::fromUnix(1741000000); // 2025-03-03
    calibration.isWeighted = true;
    calibration.room = 24.26;
    // The first point's speed is the mean of both fans, 1550.5, rounded to 1551, and its fraction
    // is rounded to 0.123. The second has no speeds and reports 0, and its absent tonality is left
    // out.
    calibration.points = {{0.12345, {1500, 1601}, 30.06, 2.25}, {1.0, {}, 52.0, std::nullopt}};
    facts.calibration = calibration;
    return facts;
}

Usage fixtureUsage(Date now) {
    Usage usage;
    // 90 minutes are 1.5 hours and are reported as 2.
    usage.since = now.addingSeconds(-90 * 60);
    // 1200.5 seconds round up to 1201, while 0.4 rounds to 0 and is still listed.
    usage.seconds = {{"auto", 1200.5}, {"temperature", 0.4}};
    usage.events = {{"crash", 1}, {"wakeRestore", 2}};
    usage.crashKinds = {"1.4 exception 0 signal 11"};
    return usage;
}

TEST(UsageReports, UsageReportHasItsGoldenUploadBody) {
    const Date now = Date::fromUnix(1750000000);
    const auto body = uploadBody(makeUsageReport(fixtureFacts(), fixtureUsage(now), install, now));
    // Compact JSON with sorted keys and with the slash in the Mac's name escaped. A renamed field,
    // another order or another rounding makes this comparison fail.
    EXPECT_EQ(body,
              R"({"app":{"build":"212","debug":false,"version":"1.4"},"crashKinds":["1.4 exception 0 signal 11"],)"
              R"("events":{"crash":1,"wakeRestore":2},"features":{"calibrationRecords":3,"healthChecks":2,)"
              R"("noiseCalibrated":1},"helper":"ready","install":"5b0c3d2e-8f41-4a4e-9a57-0d1c2b3a4f5e",)"
              R"("kind":"weekly","language":"de","learning":{"days":5,"modelImprovement":0.5,"modelInUse":true,)"
              R"("modelTrained":true,"notes":140},"mac":{"chip":"Apple M3 Pro","fans":2,"macOS":"26.1",)"
              R"("memoryGB":18,"model":"Mac15,6","name":"MacBook Pro 14\/M3"},"periodHours":2,"schema":1,)"
              R"("settings":{"anticipateWorkloads":"true","autoOnSleep":"true","dockIcon":"false",)"
              R"("focusRule":"false","menuBarIcon":"true","responsiveness":"gradual","temperatureSource":"cpu"},)"
              R"("usage":{"auto":1201,"temperature":0}})");
}

TEST(UsageReports, ImprovementReportHasItsGoldenUploadBody) {
    const auto body = uploadBody(makeImprovementReport(fixtureFacts(), install));
    // The readings lack the two keys that are not plain. Sources without keys are listed with an
    // empty array.
    EXPECT_EQ(body,
              R"({"app":{"build":"212","debug":false,"version":"1.4"},"calibration":{"combined":1,)"
              R"("month":"2025-03","points":[{"fraction":0.123,"level":30.1,"rpm":1551,"tonality":2.3},)"
              R"({"fraction":1.0,"level":52.0,"rpm":0}],"room":24.3,"weighted":true},)"
              R"("fans":[{"maximum":5999,"minimum":1200},{"maximum":6200,"minimum":1300}],)"
              R"("install":"5b0c3d2e-8f41-4a4e-9a57-0d1c2b3a4f5e","kind":"improvement",)"
              R"("mac":{"chip":"Apple M3 Pro","fans":2,"macOS":"26.1","memoryGB":18,"model":"Mac15,6",)"
              R"("name":"MacBook Pro 14\/M3"},"readings":{"busySamples":3,"idleSamples":12,)"
              R"("keys":{"Tg0f":[38.0,null],"Tp01":[41.3,77.8]}},"schema":1,)"
              R"("sensors":{"family":"m3","informational":["TW0P","TaRF"],)"
              R"("sources":{"battery":[],"cpu":["Tp0f","Tp01"],"gpu":["Tg0f"],"memory":[],"ssd":[]},)"
              R"("unknown":["TA1b","Tz9x"]}})");
}

TEST(UsageReports, IdenticalFactsGiveIdenticalBytes) {
    const auto first = uploadBody(makeImprovementReport(fixtureFacts(), install));
    const auto second = uploadBody(makeImprovementReport(fixtureFacts(), install));
    EXPECT_EQ(first, second);
    EXPECT_EQ(fnv1a64(first), fnv1a64(second));
    auto changed = fixtureFacts();
    // 77.75 was reported as 77.8, so the new value has to differ after rounding to change the
    // body.
    changed.sensorProfile.keys["Tp01"].busy = 78.1;
    EXPECT_NE(uploadBody(makeImprovementReport(changed, install)), first);
}

TEST(UsageReports, MissingPartsAreLeftOutNotNull) {
    ReportFacts facts;
    // Since there are keys, the readings are included, though filtering leaves their object empty.
    // With no keys at all, further down, the whole part is left out.
    facts.sensorProfile.keys["Tp 1"] = {40.0, 41.0}; // keys, none of them plain
    auto json = json::toJson(makeImprovementReport(facts, install));
    EXPECT_FALSE(json.contains("sensors"));
    EXPECT_FALSE(json.contains("calibration"));
    EXPECT_TRUE(json.at("fans").is_array() && json.at("fans").empty());
    ASSERT_TRUE(json.contains("readings"));
    EXPECT_TRUE(json.at("readings").at("keys").is_object() && json.at("readings").at("keys").empty());

    facts.sensorProfile.keys.clear();
    json = json::toJson(makeImprovementReport(facts, install));
    EXPECT_FALSE(json.contains("readings"));

    const auto usage = json::toJson(makeUsageReport(facts, Usage{}, install, Date{0}));
    EXPECT_FALSE(usage.at("learning").contains("modelImprovement"));
    // Without a trained model the flag is still written as false; just the improvement is omitted.
    EXPECT_EQ(usage.at("learning").at("modelTrained"), false);
}

TEST(UsageReports, WorkloadModelFigures) {
    struct Case {
        double model, baseline;
        std::optional<double> stay;
        bool inUse;
        double improvement;
    };
    // The improvement is 1 minus the model's error divided by the smaller of the two comparison
    // errors, floored at 0: 1 - 1/3 gives 0.67 in the last case. The model is in use only if the
    // gain exceeds a tenth, so exactly 0.1 is not enough.
    const Case cases[] = {
        {2.0, 4.0, 5.0, true, 0.5},          // twice as good as the better baseline
        {6.0, 4.0, 5.0, false, 0.0},         // worse than the baseline
        {3.6, 4.0, 5.0, false, 0.1},         // better, but not by more than a tenth
        {1.0, 4.0, std::nullopt, false, 0},  // nothing to compare with
        {1.0, 4.0, 3.0, true, 0.67},         // staying the same is the better baseline
    };
    for (const auto& c : cases) {
        ReportFacts facts;
        facts.workloadModel = WorkloadModel::Report{Date{0}, 10, c.model, c.baseline, c.stay, 10};
        const auto learning = makeUsageReport(facts, Usage{}, install, Date{0}).learning;
        EXPECT_TRUE(learning.modelTrained);
        EXPECT_EQ(learning.modelInUse, c.inUse) << c.model;
        // -1 stands for an absent figure, so the cases expecting 0 also require that it is
        // present.
        EXPECT_DOUBLE_EQ(learning.modelImprovement.value_or(-1), c.improvement) << c.model;
    }
}

TEST(UsageReports, PeriodHoursAndSecondsRoundHalvesAway) {
    const Date now = Date::fromUnix(1750000000);
    struct Case {
        double minutes;
        std::int64_t hours;
    };
    // 30 minutes are half an hour and round up to 1, while 29 give 0.
    for (const auto& [minutes, hours] : {Case{90, 2}, Case{89, 1}, Case{29, 0}, Case{30, 1}}) {
        Usage usage{now.addingSeconds(-minutes * 60), {{"auto", 0.4}, {"max", 2.5}}, {}, {}};
        const auto report = makeUsageReport(ReportFacts{}, usage, install, now);
        EXPECT_EQ(report.periodHours, hours) << minutes;
        // 2.5 becomes 3; rounding halves to the nearest even number would give 2.
        EXPECT_EQ(report.usage, (std::map<std::string, std::int64_t>{{"auto", 0}, {"max", 3}}));
    }
}

TEST(UsageReports, NonFiniteValuesFailTheEncodingOnly) {
    auto facts = fixtureFacts();
    // Building the report still succeeds with a NaN; the error appears when the body is encoded.
    facts.sensorProfile.keys["Tp01"].idle = std::numeric_limits<double>::quiet_NaN();
    const auto report = makeImprovementReport(facts, install);
    EXPECT_THROW(uploadBody(report), json::EncodingError);
}

TEST(UsageReports, PlainKeysAndSystemVersions) {
    // The empty string counts as plain, since no character in it breaks the rule.
    for (const auto* key : {"", "Tp01", "TCXC", "abc123"}) EXPECT_TRUE(isPlainKey(key)) << key;
    for (const auto* key : {"Tp 1", "T_01", "T\xc3\xa9", "Tp\n1", "a-b"}) EXPECT_FALSE(isPlainKey(key)) << key;
    // Reduced to major and minor: a third number is dropped, a missing minor becomes 0, and text
    // without a number gives nothing.
    EXPECT_EQ(majorMinorVersion("Version 26.1 (Build 25B78)"), "26.1");
    EXPECT_EQ(majorMinorVersion("Version 26.1.2 (Build 25C1)"), "26.1");
    EXPECT_EQ(majorMinorVersion("27"), "27.0");
    EXPECT_EQ(majorMinorVersion("Unknown"), std::nullopt);
}

TEST(ReportEncoding, Fnv1a64) {
    // Unsigned 64-bit literals are needed, as this value is beyond the signed range.
    EXPECT_EQ(fnv1a64(""), 14695981039346656037ULL);
    EXPECT_EQ(fnv1a64("a"), 12638187200555641996ULL);
    EXPECT_EQ(fnv1a64("foobar"), 0x85944171f73967e8ULL);
}

TEST(ReportEncoding, PreviewIsPrettyWithSlashesAsTheyStand) {
    const json::Json value{{"b", "a/b"}, {"a", 1}};
    // The preview is indented and leaves the slash alone, while the upload text is compact and
    // escapes it. Both sort their keys.
    EXPECT_EQ(previewTextOf(value), "{\n  \"a\": 1,\n  \"b\": \"a/b\"\n}");
    EXPECT_EQ(uploadText(value), R"({"a":1,"b":"a\/b"})");
    // A byte that is not valid UTF-8 is shown as the replacement character, so a preview does not
    // fail on it.
    EXPECT_EQ(previewTextOf(json::Json{{"k", std::string("x\xff")}}), "{\n  \"k\": \"x\xef\xbf\xbd\"\n}");
}

} // namespace
} // namespace aerlo
