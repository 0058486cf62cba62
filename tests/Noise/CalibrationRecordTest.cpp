/*
 * Checks that calibration records survive storage in the user defaults and that damaged data costs
 * as little as possible. Saving trims the list and copies aside a stored list that did not read in
 * full before replacing it. Loading drops unreadable records one by one and falls back to the
 * active calibration when there is no list or nothing in it can be read. Each test works on a
 * defaults file in its own temporary folder.
 */
#include "Noise/CalibrationRecord.h"
#include "NoiseFixtures.h"
#include "Platform/AtomicFile.h"
#include "Platform/UserDefaults.h"
#include "Support/TemporaryDirectory.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::TemporaryDirectory;

// Each call draws a new random id, so two calls for the same day are not equal; tests keep the
// records they saved in order to compare them later.
CalibrationRecord record(double day, CalibrationRecord::Purpose purpose = CalibrationRecord::Purpose::calibration) {
    return CalibrationRecord{Uuid::random(), purpose, testing::run(day, {{0, 30}, {1, 40}}), true};
}

std::vector<std::filesystem::path> setAsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("calibrationRecords.corrupt-")) found.push_back(entry.path());
    return found;
}

class CalibrationRecords : public ::testing::Test {
protected:
    // Must be declared before the defaults, whose path is built from it. Members are destroyed in
    // reverse order, so the folder also outlives them.
    TemporaryDirectory folder;
    UserDefaults defaults{folder / "defaults.json"};
};

TEST_F(CalibrationRecords, RoundTripKeepsEveryFieldAndWritesTheIdInUpperCase) {
    const std::vector<CalibrationRecord> records{record(1), record(2, CalibrationRecord::Purpose::healthCheck),
                                                 record(3, CalibrationRecord::Purpose::improvement)};
    CalibrationRecord::saveAll(records, defaults);
    EXPECT_EQ(CalibrationRecord::loadAll(defaults), records);

    const auto stored = *defaults.value("calibrationRecords");
    const std::string id = stored[0]["id"];
    EXPECT_EQ(id, records[0].id.text());
    // 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id.find_first_of("abcdef"), std::string::npos);
    EXPECT_EQ(stored[1]["purpose"], "healthCheck");
}

TEST_F(CalibrationRecords, OnlyTheSixtyNewestAreStoredOldestFirst) {
    std::vector<CalibrationRecord> records;
    for (int day = 61; day >= 1; --day) records.push_back(record(day)); // newest first, as a caller might hold them
    CalibrationRecord::saveAll(records, defaults);
    const auto loaded = CalibrationRecord::loadAll(defaults);
    ASSERT_EQ(loaded.size(), 60u);
    // Day 1 is the one dropped, leaving days 2 to 61. Dates count in seconds, 86400 to a day.
    EXPECT_EQ(loaded.front().calibration.date, Date{2 * 86400});
    EXPECT_EQ(loaded.back().calibration.date, Date{61 * 86400});
    // Sorting and trimming must not touch the caller's own list.
    EXPECT_EQ(records.size(), 61u);
}

TEST_F(CalibrationRecords, WithoutStoredRecordsTheActiveCalibrationBecomesOneRecord) {
    EXPECT_TRUE(CalibrationRecord::loadAll(defaults).empty());

    const auto active = testing::run(5, {{0, 30}, {1, 41}});
    NoiseCalibration::save(active, defaults);
    const auto migrated = CalibrationRecord::loadAll(defaults);
    ASSERT_EQ(migrated.size(), 1u);
    EXPECT_EQ(migrated[0].purpose, CalibrationRecord::Purpose::calibration);
    EXPECT_EQ(migrated[0].calibration, active);
    EXPECT_TRUE(migrated[0].inCurve);
    EXPECT_FALSE(defaults.contains("calibrationRecords")); // nothing written until the next change

    CalibrationRecord::saveAll({}, defaults); // an empty stored list is a real answer, not a reason to migrate
    EXPECT_TRUE(CalibrationRecord::loadAll(defaults).empty());
}

TEST_F(CalibrationRecords, OneUnreadableRecordCostsOnlyItself) {
    const std::vector<CalibrationRecord> records{record(1), record(2), record(3)};
    CalibrationRecord::saveAll(records, defaults);
    auto stored = *defaults.value("calibrationRecords");
    // An unknown purpose and a malformed id are two separate ways to fail; each must drop its own
    // record and leave the first one readable.
    stored[1]["purpose"] = "tuning";
    stored[2]["id"] = "not-a-uuid";
    defaults.set("calibrationRecords", stored);
    // An active calibration is present too, but it must not be added while at least one record
    // still reads.
    NoiseCalibration::save(testing::run(9, {{0, 20}}), defaults);

    const auto loaded = CalibrationRecord::loadAll(defaults);
    EXPECT_EQ(loaded, std::vector<CalibrationRecord>{records[0]});

    // The next save keeps what did not read, aside, before replacing it.
    auto changed = loaded;
    changed.push_back(record(4));
    CalibrationRecord::saveAll(changed, defaults);
    EXPECT_EQ(CalibrationRecord::loadAll(defaults), changed);
    const auto aside = setAsideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    // The copy holds the whole earlier list, including the record that did read, not just the two
    // damaged entries.
    EXPECT_EQ(json::parse(*readFile(aside[0])), stored);

    CalibrationRecord::saveAll(changed, defaults); // readable data is replaced without copies
    EXPECT_EQ(setAsideFiles(folder.path()).size(), 1u);
}

TEST_F(CalibrationRecords, NothingReadableFallsBackToTheActiveCalibration) {
    // This entry is valid JSON but has neither an id nor a calibration, so the list ends up with
    // no usable record.
    defaults.set("calibrationRecords", json::Json::array({json::Json{{"purpose", "calibration"}}}));
    const auto active = testing::run(5, {{0, 30}});
    NoiseCalibration::save(active, defaults);
    const auto loaded = CalibrationRecord::loadAll(defaults);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].calibration, active);

    // A value that is not a list at all is handled the same way and does not throw.
    defaults.set("calibrationRecords", "garbage");
    EXPECT_EQ(CalibrationRecord::loadAll(defaults).size(), 1u);
}

TEST_F(CalibrationRecords, RecordsThatCannotBeEncodedLeaveTheStoredListAlone) {
    const std::vector<CalibrationRecord> records{record(1)};
    CalibrationRecord::saveAll(records, defaults);
    auto broken = records;
    broken.push_back(record(2));
    // JSON has no way to write infinity, so this record cannot be stored. The save is then dropped
    // as a whole: writing just the good records would silently lose one.
    broken.back().calibration.points[0].level = INFINITY;
    CalibrationRecord::saveAll(broken, defaults);
    EXPECT_EQ(CalibrationRecord::loadAll(defaults), records);
}

} // namespace
} // namespace aerlo
