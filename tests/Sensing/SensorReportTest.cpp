/*
 * Checks the sensor report in three steps: which controller keys it lists and with what roles, how
 * learner state is condensed into its learning section, and how the whole is written as JSON. The
 * key listing is built from a FakeSmc and the sensors discovered on it, while the learning section
 * is computed from plain values without a controller. Values that are not finite tie the steps
 * together: the encoder refuses them, so the earlier steps have to leave them out.
 */
#include "Sensing/SensorReport.h"

#include "Sensing/SMC.h"
#include "Support/FakeSmc.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::FakeSmc;
using Activity = SensorReport::UsageFacts::Activity;

TEST(SensorReport, KeepsReadableNumericKeysWithTheirRoles) {
    FakeSmc fake;
    fake.setNumber("#KEY", "ui32", 0);
    fake.setNumber("Tp01", "flt ", 55);
    fake.setNumber("TaLP", "flt ", 35);
    fake.setNumber("Tx99", "sp78", 40);
    fake.setNumber("F0Ac", "fpe2", 2400);
    fake.setNumber("PSTR", "flt ", 12.5);
    fake.setNumber("BNum", "ui8 ", 1);                        // not T, F or P
    fake.setBytes("TS16", "si16", {0, 40});                   // signed types do not decode
    // Has a numeric type and a reading, but an infinite value keeps it out of the list.
    fake.setNumber("Tinf", "flt ", std::numeric_limits<double>::infinity());
    fake.set("Tbig", {"ui8 ", std::vector<std::uint8_t>(40, 7), std::nullopt, std::nullopt});
    fake.setNumber("Tbad", "flt ", 50);
    fake.failReads("Tbad", SMCResult::keyNotReadable);
    // Set last, when the number of keys is known: the ten others and #KEY itself.
    fake.setNumber("#KEY", "ui32", 11);
    SMC smc(fake.transport());
    const auto sensors = TemperatureSensors::discover(smc, ChipFamily::m3);

    const auto report = SensorReport::build(smc, sensors, std::nullopt, std::nullopt, {}, HardwareInfo{"Mac15,6", "Apple M3 Pro", "26.1"},
                                            Date{0});
    std::vector<std::string> listed;
    // A dash stands for no role, as with the fan and power keys. A temperature key that belongs to
    // no source is given the role unknown instead. The list keeps the controller's order and is
    // not sorted.
    for (const auto& key : report.keys) listed.push_back(key.key + " " + key.type + " " + key.role.value_or("-"));
    EXPECT_EQ(listed, (std::vector<std::string>{"Tp01 flt  cpu", "TaLP flt  info: Airflow", "Tx99 sp78 unknown",
                                                "F0Ac fpe2 -", "PSTR flt  -", "Tbig ui8  unknown"}));
    // The last key was set with 40 bytes, yet its size is reported as 32.
    EXPECT_EQ(report.keys.back().size, 32);
    // Date{0} is the start of 2001, so a date counts seconds from there.
    EXPECT_EQ(report.date, "2001-01-01");
    EXPECT_EQ(report.chipFamily, "m3");
    EXPECT_EQ(report.sources.at("cpu"), std::vector<std::string>{"Tp01"});
    // A source without keys is listed as empty here, whereas the regions of the overall estimate
    // leave it out.
    EXPECT_TRUE(report.sources.at("memory").empty());
    EXPECT_FALSE(report.sources.count("overall"));
    // Without an estimate only the regions (and the profile, when there is one) are given.
    ASSERT_TRUE(report.overall);
    EXPECT_EQ(report.overall->regions.at("cpu"), std::vector<std::string>{"Tp01"});
    EXPECT_FALSE(report.overall->regions.count("memory"));
    EXPECT_FALSE(report.overall->celsius || report.overall->shares || report.overall->unobserved);
    EXPECT_FALSE(report.overall->profile);
}

TEST(SensorReport, TheLearningSectionRoundsAndLeavesOutWhatIsMissing) {
    CoolingModel unsure(1);
    unsure.samples = 300;
    unsure.fanLow = 0.2;
    unsure.fanHigh = 0.35; // half the spread that counts in full
    ASSERT_FALSE(unsure.summary());

    // The two readings show the rounding to one decimal: 30.04 becomes 30.0 and 2.06 becomes 2.1.
    // The missing last value must stay missing in the section.
    WorkloadPredictor::Entry once{"busy:cc", {30.04, 2.06, 1, std::nullopt}, {{"1p", {30.04, 2.0, 1, std::nullopt}}}, Date{5}};
    // Has the latest date of the three, so it would come first if entries without runs were not
    // dropped.
    WorkloadPredictor::Entry never{"front:Mail", {}, {}, Date{9}};
    WorkloadPredictor::Entry newer{"front:Xcode", {12.0, 1.0, 4, 3.0}, {}, Date{7}};
    SensorReport::UsageFacts usage{{{once, 0}, {never, 0}, {newer, 0.456}}, 42, std::nullopt};

    auto learning = SensorReport::learningSection(true, {unsure}, usage);
    ASSERT_EQ(learning.cooling.size(), 1u);
    EXPECT_EQ(learning.cooling[0].source, "cpu");
    EXPECT_FALSE(learning.cooling[0].inUse);
    // The product is 0.3375, which rounds to two decimals as 0.34.
    EXPECT_DOUBLE_EQ(learning.cooling[0].progress, 0.34); // 0.5 × 0.75 × 0.9, rounded
    EXPECT_FALSE(learning.cooling[0].respondsInMinutes || learning.cooling[0].confidence);

    ASSERT_EQ(learning.activities.size(), 2u); // the entry without runs is left out
    // The most recent activity comes first: Date 7 before Date 5, although the entries were given
    // the other way round.
    EXPECT_EQ(learning.activities[0].activity, "front:Xcode");
    EXPECT_DOUBLE_EQ(learning.activities[0].confidence, 0.46);
    EXPECT_EQ(learning.activities[1].activity, "busy:cc");
    EXPECT_DOUBLE_EQ(learning.activities[1].watts, 30.0);
    EXPECT_DOUBLE_EQ(learning.activities[1].missWatts, 2.1);
    EXPECT_FALSE(learning.activities[1].staysSameMissWatts);
    EXPECT_EQ(learning.activities[1].bySetting.at("1p"), (std::vector<double>{30.0, 1}));
    EXPECT_EQ(learning.notes, 42);
    EXPECT_FALSE(learning.patternModel);
    EXPECT_TRUE(learning.anticipatesWorkloads);

    // A trained model without a stays-same error is never in use.
    usage.trainedModel = SensorReport::UsageFacts::TrainedModel{Date{0}, 120, 1.0, 5.0, std::nullopt, 0.5};
    learning = SensorReport::learningSection(false, {}, usage);
    ASSERT_TRUE(learning.patternModel);
    EXPECT_EQ(learning.patternModel->trained, "2001-01-01T00:00:00Z");
    EXPECT_FALSE(learning.patternModel->inUse);
    EXPECT_FALSE(learning.patternModel->staysSameMissWatts);
    // Nothing else about the model changes, so the stays-same error alone decides between the two
    // results.
    usage.trainedModel->stayError = 4.0;
    EXPECT_TRUE(SensorReport::learningSection(false, {}, usage).patternModel->inUse);
}

TEST(SensorReport, ALearnerValueThatIsNoNumberIsLeftOutAndTheReportStillEncodes) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The infinite or undefined part here is the upper fan level, and it costs the model its whole
    // entry. The second model has finite values and stays.
    CoolingModel broken(2);
    broken.samples = 300;
    broken.fanLow = 0;
    broken.fanHigh = nan;
    CoolingModel fine(1);
    fine.samples = 600;
    // Without a usable power figure the activity is dropped whole. In the next entry only the
    // optional stays-same value and one setting are undefined, so just those two are left out.
    WorkloadPredictor::Entry noPower{"front:Mail", {nan, 1.0, 3, 2.0}, {}, Date{5}};
    WorkloadPredictor::Entry stayUnknown{"front:Xcode", {12.34, 1.0, 4, nan}, {{"1p", {nan, 1.0, 2, std::nullopt}}}, Date{7}};
    SensorReport::UsageFacts usage{{{noPower, 0.5}, {stayUnknown, 0.5}}, 3,
                                   SensorReport::UsageFacts::TrainedModel{Date{0}, 120, nan, 5.0, 4.0, 0.5}};

    SensorReport report;
    report.learning = SensorReport::learningSection(true, {broken, fine}, usage);
    ASSERT_EQ(report.learning->cooling.size(), 1u);
    EXPECT_EQ(report.learning->cooling[0].source, "cpu");
    ASSERT_EQ(report.learning->activities.size(), 1u);
    EXPECT_EQ(report.learning->activities[0].activity, "front:Xcode");
    EXPECT_FALSE(report.learning->activities[0].staysSameMissWatts);
    // Rounded as a person writes it, not 12.300000000000001.
    EXPECT_EQ(json::toJson(report.learning->activities[0].watts).dump(), "12.3");
    EXPECT_TRUE(report.learning->activities[0].bySetting.empty());
    // One undefined error is enough to leave out the trained model altogether.
    EXPECT_FALSE(report.learning->patternModel);
    EXPECT_NO_THROW(SensorReport::encoded(report));
    // The legend of the setting keys, with its en dash.
    EXPECT_EQ(report.learning->settingKey,
              "0\u20133 night/morning/afternoon/evening, w weekend, p plugged in or b battery, d external display");
}

TEST(SensorReport, EncodesSortedAndRefusesNonFiniteNumbers) {
    SensorReport report;
    report.aerlo = SensorReport::appVersion();
    report.keys.push_back({"Tp01", "flt ", 4, 55.5, "cpu"});
    const auto text = SensorReport::encoded(report);
    // Names are in alphabetical order at the top level and, as the next check shows, inside a
    // listed key too.
    EXPECT_LT(text.find("\"aerlo\""), text.find("\"chipFamily\""));
    EXPECT_LT(text.find("\"key\""), text.find("\"value\""));
    EXPECT_EQ(json::decode<SensorReport>(text), report);
    // This report encoded and decoded without loss a moment ago, so the exception can only come
    // from the value changed here.
    report.keys[0].value = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(SensorReport::encoded(report), json::EncodingError);
}

} // namespace
} // namespace aerlo
