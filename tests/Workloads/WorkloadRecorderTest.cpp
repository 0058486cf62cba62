/*
 * Drives the recorder by hand: a note opens a minute, power readings with explicit times fill it,
 * and the finished sample is checked for its mean, its date and the count of days. Later tests
 * take stored samples through trimming, saving and reading back, damaged files included. The last
 * two turn to the model that such samples train, checking the confidence its report gives and
 * which files on disk load as a model. Time never comes from a real clock, so results don't depend
 * on when the tests run.
 */
#include "Workloads/WorkloadModel.h"
#include "Workloads/WorkloadRecorder.h"

#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <gtest/gtest.h>
#include <xgboost/c_api.h>

namespace aerlo {
namespace {

using testing::ScopedEnvironment;
using testing::TemporaryDirectory;

// 2024-01-03 00:00 UTC.
Date day(int offset, double seconds = 0) { return Date::fromUnix(1704240000.0 + offset * 86400.0 + seconds); }

// Fields not set here keep their defaults, so two calls with the same activity give equal
// features.
WorkloadFeatures features(const std::string& activity) {
    WorkloadFeatures f;
    f.activity = activity;
    f.second = "none";
    return f;
}

// A booster of one round on four rows, saved as XGBoost saves it.
void saveTinyBooster(const std::filesystem::path& file) {
    const float features[] = {0, 1, 2, 3};
    const float labels[] = {1, 2, 3, 4};
    DMatrixHandle data = nullptr;
    // Four rows of one column. The -1 marks a missing value, and none of the features is -1, so
    // all four rows count.
    ASSERT_EQ(XGDMatrixCreateFromMat(features, 4, 1, -1, &data), 0);
    ASSERT_EQ(XGDMatrixSetFloatInfo(data, "label", labels, 4), 0);
    BoosterHandle booster = nullptr;
    ASSERT_EQ(XGBoosterCreate(&data, 1, &booster), 0);
    ASSERT_EQ(XGBoosterUpdateOneIter(booster, 0, data), 0);
    // As every saved booster of ours: XGBoost's JSON model, the one form checked before XGBoost reads it.
    bst_ulong length = 0;
    // The buffer belongs to the booster, so its bytes are copied into a string before
    // XGBoosterFree.
    const char* bytes = nullptr;
    ASSERT_EQ(XGBoosterSaveModelToBuffer(booster, R"({"format":"json"})", &length, &bytes), 0);
    writeFileAtomically(file, std::string(bytes, length));
    XGBoosterFree(booster);
    XGDMatrixFree(data);
}

// Samples made here differ only in date and next, so the comparisons below rest on those two.
WorkloadSample sample(Date date, double next = 10) { return {features("front:A"), next, date}; }

class WorkloadRecorderTest : public ::testing::Test {
protected:
    // Days are counted in the local time zone, so the fixture fixes it. Declared before the
    // recorder, it is in force when the recorder is made.
    ScopedEnvironment zone{"TZ", "UTC"};
    WorkloadRecorder recorder;
};

TEST_F(WorkloadRecorderTest, NotesAreSpacedUnlessForced) {
    EXPECT_TRUE(recorder.note(features("busy:a"), false, 0));
    // 100 s after an accepted note is too soon, while 180 s is enough. A refused note leaves
    // nothing pending, so four calls give three notes.
    EXPECT_FALSE(recorder.note(features("busy:a"), false, 100));
    EXPECT_TRUE(recorder.note(features("busy:b"), true, 100));
    EXPECT_TRUE(recorder.note(features("busy:b"), false, 280)) << "180 s after the forced note";
    EXPECT_EQ(recorder.pending.size(), 3u);
}

TEST_F(WorkloadRecorderTest, ANoteBecomesASampleWithTenReadingsInItsMinute) {
    recorder.note(features("busy:sparse"), true, 0);
    // The readings come at 7, 14 and so on to 63 s. The last one passes the end of the note's
    // minute, which removes the note from pending without making a sample.
    for (int i = 1; i <= 9; ++i) recorder.record(20, day(0, 7 * i), 7.0 * i);
    EXPECT_TRUE(recorder.samples.empty()) << "nine readings by the end of its minute";
    EXPECT_TRUE(recorder.pending.empty());

    recorder.note(features("busy:ten"), true, 100);
    for (int i = 1; i <= 10; ++i) {
        recorder.record(700, day(0, 99 + 6 * i), 99 + 6 * i); // impossible readings count for nothing
        recorder.record(std::nullopt, day(0, 99 + 6 * i), 99 + 6 * i);
        // These fall at 106 to 160 s with values 21 to 30, whose mean is 25.5. The tenth comes
        // exactly 60 s after the note, still counts, and completes the sample, which takes that
        // reading's date.
        recorder.record(20 + i, day(0, 100 + 6 * i), 100 + 6 * i);
    }
    ASSERT_EQ(recorder.samples.size(), 1u);
    EXPECT_EQ(recorder.samples[0].features.activity, "busy:ten");
    EXPECT_DOUBLE_EQ(recorder.samples[0].next, 25.5);
    EXPECT_EQ(recorder.samples[0].date, day(0, 160));
    EXPECT_TRUE(recorder.pending.empty());
    EXPECT_EQ(recorder.added, 1);
    EXPECT_EQ(recorder.days, 1);
}

TEST_F(WorkloadRecorderTest, PowerHistoryAndMeans) {
    // 71 readings, ten seconds apart: 10 up to 640 s, then 30 for the six from 650 to 700 s. With
    // the newest at 700, the oldest kept is the one exactly 600 s back.
    for (int t = 0; t <= 700; t += 10) recorder.record(t < 650 ? 10 : 30, day(0, t), t);
    EXPECT_EQ(recorder.power.front().time, 100) << "600 s kept";
    // Both ends of the window count: 640 to 700 s holds seven readings, one of them 10.
    EXPECT_DOUBLE_EQ(recorder.meanPower(700, 60), (1 * 10 + 6 * 30) / 7.0);
    // Without a window the mean covers all the history kept: 61 readings from 100 to 700 s, 55 of
    // them 10.
    EXPECT_DOUBLE_EQ(recorder.meanPower(700), (55 * 10 + 6 * 30) / 61.0);
    // With no readings the mean is 0 rather than a division by zero.
    EXPECT_EQ(WorkloadRecorder{}.meanPower(0, 60), 0);
}

TEST_F(WorkloadRecorderTest, DaysCountCalendarDays) {
    EXPECT_EQ(WorkloadRecorder::countDays({sample(day(0, 86340)), sample(day(1, 60))}), 2) << "23:59 and 00:01";
    EXPECT_EQ(WorkloadRecorder::countDays({sample(day(0, 60)), sample(day(0, 86000))}), 1);
    {
        // Tokyo is nine hours ahead of UTC, so both moments fall on 4 January there. The block
        // ends this zone before the readings below, which need midnight in UTC.
        ScopedEnvironment tokyo{"TZ", "Asia/Tokyo"};
        EXPECT_EQ(WorkloadRecorder::countDays({sample(day(0, 86340)), sample(day(1, 60))}), 1) << "both 09:xx in Tokyo";
    }
    // Completed across midnight, one note each side.
    recorder.note(features("busy:a"), true, 0);
    // The two clocks run apart on purpose: the dates advance one second a reading and stay on one
    // side of midnight, while the other time advances six and so fills the note's minute.
    for (int i = 0; i <= 10; ++i) recorder.record(10, day(0, 86340 + i), 60.0 * i / 10);
    recorder.note(features("busy:b"), true, 100);
    for (int i = 0; i <= 10; ++i) recorder.record(10, day(1, 60 + i), 100 + 60.0 * i / 10);
    EXPECT_EQ(recorder.samples.size(), 2u);
    EXPECT_EQ(recorder.days, 2);
}

TEST_F(WorkloadRecorderTest, KeepsTheNewestSixThousand) {
    std::vector<WorkloadSample> stored;
    // A thousand samples a day over seven days, with next as the running number, so the first
    // sample kept tells how many were dropped.
    for (int i = 0; i < 7000; ++i) stored.push_back(sample(day(i / 1000, i % 1000), i));
    const auto restored = WorkloadRecorder::restore(stored);
    ASSERT_EQ(restored.samples.size(), 6000u);
    EXPECT_EQ(restored.samples.front().next, 1000);
    // The 1000 dropped samples are the whole first day, leaving six. Restored samples don't count
    // as added.
    EXPECT_EQ(restored.days, 6);
    EXPECT_EQ(restored.added, 0);

    // Starts exactly at the limit, so one new sample must push out the oldest. Its date, day 30,
    // adds a seventh day, and the oldest day still counts because it loses only one sample.
    recorder = WorkloadRecorder::restore(std::vector<WorkloadSample>(stored.end() - 6000, stored.end()));
    recorder.note(features("busy:x"), true, 0);
    for (int i = 0; i <= 10; ++i) recorder.record(10, day(30), 6.0 * i);
    EXPECT_EQ(recorder.samples.size(), 6000u);
    EXPECT_EQ(recorder.days, 7) << "recounted after trimming: the oldest day keeps 999 samples";
}

TEST_F(WorkloadRecorderTest, FileKeepsWhatDecodesAndSetsAsideWhatIsNoList) {
    TemporaryDirectory folder;
    const Date now = day(2);
    ASSERT_TRUE(WorkloadRecorder::save(folder.path() / "Workloads", {sample(day(0)), sample(day(1), 12)}));
    EXPECT_EQ(WorkloadRecorder::read(folder.path() / "Workloads", now),
              (std::vector<WorkloadSample>{sample(day(0)), sample(day(1), 12)}));

    auto stored = json::toJson(
        std::vector<WorkloadSample>{sample(day(0)), sample(day(1), 12), sample(day(3), 13), sample(day(40), 14)});
    // Only this one element becomes undecodable. The others must still be read, so one bad sample
    // doesn't cost the whole list.
    stored[1]["features"].erase("cores");
    writeFileAtomically(folder / "samples.json", stored.dump());
    EXPECT_EQ(WorkloadRecorder::read(folder.path(), now), (std::vector<WorkloadSample>{sample(day(0)), sample(day(3), 13)}))
        << "the undecodable sample and the one 38 days ahead are dropped; one a day ahead (a clock set back since) is "
           "kept";

    writeFileAtomically(folder / "samples.json", "[{\"features\": ");
    EXPECT_TRUE(WorkloadRecorder::read(folder.path(), now).empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "samples.json")) << "a torn file is set aside, not overwritten";
    // The name is only known up to its prefix, so the folder is searched for it.
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        setAside |= entry.path().filename().string().starts_with("samples.json.corrupt-");
    EXPECT_TRUE(setAside);
    EXPECT_TRUE(WorkloadRecorder::read(folder / "missing", now).empty());
}

TEST(WorkloadModelReport, ConfidenceNeedsToBeatBothBaselines) {
    using Report = WorkloadModel::Report;
    // 500 samples give half weight and 2000 full weight. An error of 3 against 4 and 5 gives 0.5 *
    // (1 - 0.45) = 0.275, but 3.6 against 4 is too small a gain and gives 0, as does a missing
    // baseline. In the last case the divisor is 8 though the average is 4, so a low average can't
    // inflate the relative error.
    const struct { Report report; double expected; } cases[] = {
        {{Date{}, 500, 3, 4, 5, 10}, 0.5 * (1 - 1.5 * 3 / 10)},
        {{Date{}, 500, 3.6, 4, 5, 10}, 0},
        {{Date{}, 2000, 3, 4, std::nullopt, 10}, 0},
        {{Date{}, 2000, 1, 4, 5, 4}, 1 - 1.5 / 8},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.report.confidence(), c.expected, 1e-12) << c.report.modelError;
}

TEST(WorkloadModelFiles, LoadsOnlyAWholeModelAndRemovesTheFolder) {
    testing::TemporaryHome home;
    const auto folder = WorkloadModel::directory();
    EXPECT_EQ(folder, home.path() / "data/com.mellorin.aerlo/Workloads");
    EXPECT_FALSE(WorkloadModel::load().has_value());
    writeFileAtomically(folder / "report.json",
                        R"({"trained": 1, "samples": 10, "modelError": 1, "baselineError": 2, "averagePower": 9})");
    EXPECT_FALSE(WorkloadModel::load().has_value()) << "no model beside the report";
    // A file of the right name isn't enough: content that is no booster must give no model.
    writeFileAtomically(folder / "WorkloadModel.mlmodelc", "not a model");
    EXPECT_FALSE(WorkloadModel::load().has_value());
    saveTinyBooster(folder / "WorkloadModel.mlmodelc");
    const auto loaded = WorkloadModel::load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->report.samples, 10);
    // The report above has no stayError. It loads all the same, with the field empty.
    EXPECT_EQ(loaded->report.stayError, std::nullopt);

    WorkloadModel::removeDirectory();
    EXPECT_FALSE(std::filesystem::exists(folder));
    WorkloadModel::removeDirectory(); // nothing there: ignored
}

} // namespace
} // namespace aerlo
