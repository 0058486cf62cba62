/*
 * Checks the texts for saved calibration records: the row in the list, the details in the sheet,
 * the question before deleting, and the order of the list. Records come from one builder with a
 * fixed date, and each test adds the optional measurements it is about, so a part left out of the
 * text can be traced to a value the record lacks. Expected dates rely on the language and time
 * zone set by the fixture.
 */
#include "Support/ScopedEnvironment.h"
#include "Views/Health/RecordTexts.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using Purpose = CalibrationRecord::Purpose;
using testing::ScopedEnvironment;

// The builder's date is 22:32 in UTC, and the expected "10:32 PM" holds only in that zone.
class RecordTexts : public ::testing::Test {
    ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
    ScopedEnvironment zone{"TZ", "UTC"};
};

// A record of `points` speeds whose loudest effective level is `range` dB above its quietest.
CalibrationRecord record(Purpose purpose, int points, double range, bool inCurve) {
    CalibrationRecord record;
    record.id = Uuid::random();
    record.purpose = purpose;
    record.inCurve = inCurve;
    record.calibration.date = Date::fromUnix(1765578720); // 2025-12-12 22:32 UTC
    record.calibration.microphone = "USB Mic";
    for (int i = 0; i < points; ++i) {
        NoiseCalibration::Point point;
        // A single point would divide 0 by 0, so it is placed at full speed instead. With three
        // points the fractions are 0, 0.5 and 1.
        point.fraction = points == 1 ? 1 : double(i) / (points - 1);
        point.level = -60 + range * point.fraction;
        record.calibration.points.push_back(point);
    }
    return record;
}

// Turns the details into plain pairs, so one comparison covers the labels, the values, their order
// and the absence of any extra row.
std::vector<std::pair<std::string, std::string>> rows(const CalibrationRecord& r) {
    std::vector<std::pair<std::string, std::string>> list;
    for (const auto& detail : recordTexts::details(r)) list.emplace_back(detail.label.toStdString(), detail.value.toStdString());
    return list;
}

TEST_F(RecordTexts, RowSubtitleJoinsThePartsItHas) {
    auto check = record(Purpose::healthCheck, 13, 20, true);
    // Accuracy is not set by the builder. At 0.62 it adds the "±0.6 dB" part to the subtitle.
    check.calibration.accuracy = 0.62;
    EXPECT_EQ(recordTexts::rowSubtitle(check).toStdString(), "Health Check · 13 speeds · USB Mic · ±0.6 dB · In Curve");
    // The character before PM is a narrow no-break space, U+202F; an ordinary space would not
    // match.
    EXPECT_EQ(recordTexts::rowTitle(check).toStdString(), "Dec 12, 2025, 10:32\u202fPM");

    // With no accuracy and no place in the curve, both parts go together with their separators,
    // and one point reads "1 speed".
    const auto single = record(Purpose::improvement, 1, 0, false);
    EXPECT_EQ(recordTexts::rowSubtitle(single).toStdString(), "Improvement · 1 speed · USB Mic");
    EXPECT_EQ(recordTexts::purposeLook(Purpose::calibration).symbol, "waveform");
    EXPECT_EQ(recordTexts::purposeLook(Purpose::improvement).tint, "teal");
    EXPECT_EQ(recordTexts::purposeLook(Purpose::healthCheck).tint, "purple");
}

TEST_F(RecordTexts, SheetShowsOnlyTheDetailsARecordHas) {
    // Nine points over 11.5 dB put the loudest at -48.5 against -60 for the quietest. The sheet
    // rounds that to 12 dB, accuracy to 0.6 and room drift to 1.3.
    auto full = record(Purpose::calibration, 9, 11.5, true);
    full.calibration.accuracy = 0.55;
    full.calibration.roomDrift = 1.25;
    EXPECT_EQ(rows(full), (std::vector<std::pair<std::string, std::string>>{
                              {"Microphone", "USB Mic"},
                              {"Speeds Measured", "9"},
                              {"Accuracy", "±0.6 dB"},
                              {"Loudest", "+12 dB above the quietest speed"},
                              {"Room", "Changed by 1.3 dB during the check"},
                              {"Noise Mode", "Part of the curve in use"},
                          }));
    EXPECT_EQ(recordTexts::sheetDate(full).toStdString(), "December 12, 2025 at 10:32\u202fPM");

    // One point is both the loudest and the quietest, which gives +0 dB. The Accuracy and Room
    // rows are missing because their values are not set, while the Noise Mode row stays with other
    // words.
    const auto bare = record(Purpose::healthCheck, 1, 0, false);
    EXPECT_EQ(rows(bare), (std::vector<std::pair<std::string, std::string>>{
                              {"Microphone", "USB Mic"},
                              {"Speeds Measured", "1"},
                              {"Loudest", "+0 dB above the quietest speed"},
                              {"Noise Mode", "Not part of the curve in use"},
                          }));
}

TEST_F(RecordTexts, DeletingAskesMoreOfARecordInTheCurve) {
    // For a record in the curve a sentence about rebuilding comes first; the closing sentence is
    // the same in both cases.
    EXPECT_EQ(recordTexts::deleteMessage(true).toStdString(),
              "It's part of Noise mode's curve, which is rebuilt from the records left. Fan health won't compare "
              "against it any more.");
    EXPECT_EQ(recordTexts::deleteMessage(false).toStdString(), "Fan health won't compare against it any more.");
}

TEST_F(RecordTexts, NewestFirstLeavesTheModelsOrderAlone) {
    auto older = record(Purpose::calibration, 3, 5, true);
    auto newer = record(Purpose::healthCheck, 3, 5, false);
    // The builder gives both records the same date, so they need a minute between them for the
    // order to be defined.
    newer.calibration.date = older.calibration.date.addingSeconds(60);
    // Stored oldest first, the reverse of what is expected, so an unsorted result would fail.
    const std::vector<CalibrationRecord> stored{older, newer};
    const auto sorted = recordTexts::newestFirst(stored);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].id, newer.id);
    // The sorted list is a separate one: the stored vector still begins with the older record.
    EXPECT_EQ(stored[0].id, older.id);
}

} // namespace
} // namespace aerlo
