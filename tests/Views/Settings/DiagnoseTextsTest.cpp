/*
 * Checks the wording on the Diagnose page and the file name proposed for its report. The sensor
 * tests build a TemperatureSensors value through sensorsWith, pass it to the text functions and
 * compare the results as std::string, so a mismatch prints as readable text. The tests share no
 * state, so their order doesn't matter.
 */
#include "Model/FanModel.h"
#include "Views/Settings/DiagnoseTexts.h"

#include <gtest/gtest.h>

using namespace aerlo;
namespace texts = diagnoseTexts;
using Source = TemperatureSource;

namespace {

// The family is fixed to m3, since the texts tested with these sensors depend on the keys alone.
// The two defaults let a case name just the source keys.
TemperatureSensors sensorsWith(std::map<Source, std::vector<std::string>> keys,
                               std::map<std::string, std::string> informational = {},
                               std::vector<std::string> unknown = {}) {
    TemperatureSensors sensors;
    sensors.family = ChipFamily::m3;
    sensors.keys = std::move(keys);
    sensors.informational = std::move(informational);
    sensors.unknownKeys = std::move(unknown);
    return sensors;
}

// Numbers the keys so they differ: repeated("Tg", 4) gives Tg0, Tg1, Tg2 and Tg3.
std::vector<std::string> repeated(const std::string& key, int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back(key + std::to_string(i));
    return keys;
}

// Flattens the groups to title and key pairs, so one comparison covers their order, their titles
// and the joined keys.
std::vector<std::pair<std::string, std::string>> groupsOf(const TemperatureSensors& sensors) {
    std::vector<std::pair<std::string, std::string>> groups;
    for (const auto& group : texts::keyGroups(sensors)) groups.emplace_back(group.title.toStdString(), group.keys.toStdString());
    return groups;
}

} // namespace

TEST(DiagnoseSensors, TheSubtitleCountsTheKeysOfEachSourceThatHasAny) {
    const struct {
        std::optional<TemperatureSensors> sensors;
        std::string subtitle;
    } cases[] = {
        {std::nullopt, "Looking for sensors"},
        {sensorsWith({{Source::gpu, repeated("Tg", 4)}, {Source::cpu, repeated("Tp", 12)}}), "CPU 12 · GPU 4"},
        // A desktop without a battery: the source is left out, as is one with an empty list.
        {sensorsWith({{Source::memory, {"TRD0"}}, {Source::ssd, {"TH0x"}}, {Source::battery, {}},
                      {Source::cpu, {"Tp01"}}}),
         "CPU 1 · SSD 1 · Memory 1"},
        {sensorsWith({}, {{"TaLP", "Airflow"}}, {"TZ9z"}), "No temperature sensors found"},
    };
    // No value at all means the sensors weren't read yet, which reads differently from a finished
    // read without source keys. Informational and unknown keys don't count as sensors here.
    for (const auto& c : cases) EXPECT_EQ(texts::sensorsSubtitle(c.sensors).toStdString(), c.subtitle);
}

TEST(DiagnoseSensors, KeyGroupsAreSortedByteByByteAndEmptyGroupsAreLeftOut) {
    const auto sensors = sensorsWith({{Source::gpu, {"Tg0f", "Tg05"}}, {Source::cpu, {"Tp0a", "TP01", "Tg1b", "Tp1a", "Tp09"}}},
                                     {{"TW0P", "Wi-Fi"}, {"TaLP", "Airflow"}, {"Ts0P", "Chassis"}}, {"Tz2x", "TZ9z"});
    // Capitals sort before small letters in byte order, so TP01 comes before Tg1b and TZ9z before
    // Tz2x.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"CPU", "TP01  Tg1b  Tp09  Tp0a  Tp1a"},
        {"GPU", "Tg05  Tg0f"},
        {"Other", "TW0P (Wi-Fi)  TaLP (Airflow)  Ts0P (Chassis)"},
        {"Unknown", "TZ9z  Tz2x"},
    };
    EXPECT_EQ(groupsOf(sensors), expected);

    // Without a source's key, the informational and unknown keys are still listed.
    const std::vector<std::pair<std::string, std::string>> others{{"Other", "TaLP (Airflow)"}, {"Unknown", "TZ9z"}};
    EXPECT_EQ(groupsOf(sensorsWith({}, {{"TaLP", "Airflow"}}, {"TZ9z"})), others);
    EXPECT_TRUE(groupsOf(sensorsWith({})).empty());
}

TEST(DiagnoseSensors, TheChipRowNamesTheModelTheSystemAndWhetherTheChipIsKnown) {
    // Of the version text only the major number is kept, 26 from 26.1, and the chip's name is left
    // out.
    EXPECT_EQ(texts::chipSubtitle({"Mac15,6", "Apple M3 Pro", "Version 26.1 (Build 25B78)"}).toStdString(),
              "Mac15,6 · macOS 26");
    EXPECT_EQ(texts::chipSubtitle({"Unknown", "Unknown", "Unknown"}).toStdString(), "Unknown · macOS Unknown");
    EXPECT_EQ(texts::chipStatus(ChipFamily::m1).toStdString(), "Supported");
    EXPECT_EQ(texts::chipStatus(ChipFamily::unknown).toStdString(), "Unrecognised Chip");
    EXPECT_EQ(texts::footer().toStdString(),
              "The report contains your Mac's model, chip, macOS version and its sensor readings, with no serial "
              "number or personal information. Exporting doesn't send it anywhere.");
}

TEST(DiagnoseReport, TheProposedFileNameCarriesTheModelWithHyphensForCommas) {
    EXPECT_EQ(FanModel::diagnosticReportName("Mac15,3"), "Aerlo Sensors Mac15-3.json");
    EXPECT_EQ(FanModel::diagnosticReportName("MacBookPro17,1"), "Aerlo Sensors MacBookPro17-1.json");
    // Two commas, so a replacement that stopped after the first would fail.
    EXPECT_EQ(FanModel::diagnosticReportName("Mac,1,2"), "Aerlo Sensors Mac-1-2.json");
    EXPECT_EQ(FanModel::diagnosticReportName("Unknown"), "Aerlo Sensors Unknown.json");
}
