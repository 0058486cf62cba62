/*
 * Checks the forecast of a Mac's power after a sudden jump, from small pieces up to a stored
 * model. The first tests build notes, rows, survival curves and errors by hand and compare single
 * functions with figures worked out in place. The later ones train on generated notes in a
 * temporary folder, where training picks a champion, writes the model and a load must give back
 * the same report and parameters. Data runs from notes to rows at a checkpoint, from rows to
 * candidate predictors, and from the champion to a forecast with its interval and scenarios.
 */
#include "Workloads/SurgeModel.h"

#include "Platform/AtomicFile.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/SurgeModelFiles.h"
#include "Support/SurgeNotes.h"

#include <cmath>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

using testing::surgeNote;

// Midnight UTC at the start of a Monday (1704067200 is a whole multiple of 86400), so adding 86400
// s times n lands at the start of day n.
const Date monday = Date::fromUnix(1704067200.0);

TEST(SurgeModelReport, ConfidenceNeedsTheBestBaselineBeatenByATenth) {
    SurgeModel::Report report;
    report.stayError = 5;
    report.backError = 7;
    report.notes = 150;
    report.averagePower = 6;
    report.modelError = 3;
    // The baseline is the smaller of the two errors, 5 and not 7. The model's 3 W is below nine
    // tenths of it, 4.5 W, so the confidence is above zero: 1.5 * 3 / 8 = 0.5625, and half of the
    // remaining 0.4375 is 0.21875.
    EXPECT_DOUBLE_EQ(report.confidence(), 0.5 * (1 - 1.5 * 3 / 8));
    EXPECT_DOUBLE_EQ(report.confidence(), 0.21875);
    report.modelError = 4.6;
    EXPECT_EQ(report.confidence(), 0) << "4.6 is not below 4.5";
    EXPECT_EQ(report.baselineError(), 5) << "without a usual error";
    // The usual error is optional. Once it is set it competes with the other two, and 4 is the
    // lowest of 5, 7 and 4.
    report.usualError = 4;
    EXPECT_EQ(report.baselineError(), 4);
}

TEST(SurgeModelSurvival, BlendsAProcessCurveWithTheGlobalOne) {
    SurgeModel::Survival survival;
    survival.times = {0, 15, 30};
    survival.global = {1, 0.6, 0.5};
    survival.byProcess["clang"] = {1, 0.2, 0.1};
    survival.counts["clang"] = 20;
    // 20 s falls in the step that starts at 15 s, where clang's own curve has 0.2 and the global
    // one 0.6. With a count of 20 both weigh the same: (0.2 + 0.6) / 2 = 0.4.
    EXPECT_DOUBLE_EQ(survival.probability("clang", 20), 0.4);
    EXPECT_DOUBLE_EQ(survival.probability("mail", 20), 0.6) << "no curve of its own";
    EXPECT_EQ(survival.probability("clang", -1), 1) << "before the grid";
    // The remaining time is where the curve has fallen to half its value at the moment asked
    // about. From 1 at 0 s, the 0.6 at 15 s is still too high and the 0.5 at 30 s is enough.
    EXPECT_EQ(survival.remaining("mail", 0), 30) << "0.5 is half of 1";
    // When next to no chance is left that the jump still lasts, there is nothing sensible to
    // halve, so the answer is empty and not a time.
    survival.global = {0.0005, 0, 0};
    EXPECT_FALSE(survival.remaining("mail", 0).has_value());
}

TEST(SurgeModelRows, FeaturesFromTheEarlyReadingsSeenAtTheCheckpoint) {
    SurgeNote note = surgeNote(monday, 40);
    // Readings are 5 s apart from the jump on, so the checkpoint at 20 s sees the first five. The
    // 80 belongs to 25 s and must not leak into the features.
    note.early = {30, 50, 40, 60, 70, 80};
    note.processes = {{"clang", 7.5}};
    note.pluggedIn = true;
    note.lasted = 300;
    const auto row = SurgeModel::makeRow(note, 3, 20);
    EXPECT_EQ(row.note, 3);
    EXPECT_EQ(row.process, "clang");
    // Order matters, since stored weights refer to features by position. Here the slope is the
    // rise over the last three steps, from 50 to 70, and the onset 25 is the first reading, 30,
    // less the 5 W before the jump.
    const std::array<double, 11> expected{70, 5, 6, 70, 30, (70 - 50) / 3.0, 25, 20, 7.5, 1, 0};
    EXPECT_EQ(row.features, expected);
    EXPECT_EQ(row.remaining, 300);
    EXPECT_FALSE(row.censored);
    // How long a jump lasted is counted from 20 s, so a checkpoint 25 s later leaves 300 - 25 =
    // 275.
    EXPECT_EQ(SurgeModel::makeRow(note, 0, 45).remaining, 275);

    // Short notes: without readings the power now is the 5 W from before the jump. One reading
    // gives no slope, and two give the rise over their single step, 40 - 30 = 10.
    const struct { std::vector<double> early; double now, slope, onset; } cases[] = {
        {{}, 5, 0, 0}, {{30}, 30, 0, 25}, {{30, 40}, 40, 10, 25}};
    for (const auto& c : cases) {
        note.early = c.early;
        const auto r = SurgeModel::makeRow(note, 0, 20);
        EXPECT_EQ(r.now, c.now);
        EXPECT_EQ(r.features[3], c.now) << "peak";
        EXPECT_EQ(r.features[5], c.slope);
        EXPECT_EQ(r.features[6], c.onset);
    }
    // A censored note was cut short, so its 15-minute mean is unknown. The row is still made,
    // without a target, because the duration curves can use it.
    note.censored = true;
    EXPECT_FALSE(SurgeModel::makeRow(note, 0, 20).mean15.has_value());
    EXPECT_TRUE(SurgeModel::makeRow(note, 0, 20).censored);
}

TEST(SurgeModelRows, WindowMeanWeighsEarlyReadingsAndMinutes) {
    SurgeNote note = surgeNote(monday, 0);
    note.early = {0, 0, 0, 0, 40, 40, 40, 40, 40, 40, 40, 40, 40}; // up to 60 s
    note.minutes.assign(15, 10);
    note.minutes[0] = 30;
    // Early readings stop at 60 s, so the first minute stands in for 20…80 s; minutes 1…14 cover 80…920 s.
    EXPECT_DOUBLE_EQ(*SurgeModel::windowMean(note, 20, 900), (60 * 30 + 840 * 10) / 900.0);
    // Nineteen readings reach 90 s and now cover the whole first minute, 20 to 80 s, so their 40 W
    // replaces that minute's 30 W. Minute 1 gives the other 60 s at 10 W, which makes 25 W.
    note.early.resize(19, 40);
    EXPECT_DOUBLE_EQ(*SurgeModel::windowMean(note, 20, 120), (60 * 40 + 60 * 10) / 120.0);
    note.minutes.resize(10);
    EXPECT_FALSE(SurgeModel::windowMean(note, 20, 900).has_value()) << "ten minutes do not cover 98 %";
    // The mean of a power that decays from 50 towards 10 with a time constant as long as the
    // window: 10 + 0.632 * 40, about 35.3 W. An infinite time constant means no decay at all.
    EXPECT_DOUBLE_EQ(SurgeModel::reversionMean(50, 10, 900, 900), 10 + (1 - std::exp(-1)) * 40);
    EXPECT_EQ(SurgeModel::reversionMean(50, 10, INFINITY, 900), 50);
}

TEST(SurgeModelChampion, TheSimplestWithinTwoPercentOfTheBest) {
    const auto pick = [](double ridge, double tree, double stay = 10, double reversion = 10.1) {
        return SurgeModel::chooseChampion({{"stay", 0, stay}, {"reversion", 0, reversion}, {"usual", 0, 12},
                                           {"history", 0, 11}, {"ridge", 1, ridge}, {"tree", 2, tree}});
    };
    // The limit is 2 % above the lowest error: 9.5 * 1.02 = 9.69. Ridge at 9.9 is over it and
    // ridge at 9.6 is under it, and rank 1 then wins over the tree's rank 2.
    EXPECT_EQ(pick(9.9, 9.5), "tree");
    EXPECT_EQ(pick(9.6, 9.5), "ridge");
    EXPECT_EQ(pick(INFINITY, 12, 10, 10), "stay") << "equal errors: the first";
    // With no finite error there is still a champion, the first and simplest.
    EXPECT_EQ(SurgeModel::chooseChampion({{"stay", 0, INFINITY}, {"ridge", 1, INFINITY}}), "stay");
}

// A model with nothing but these few numbers: no ridge weights, no tree, no survival curve. Tests
// add the one part they need, and a champion whose part is absent shows its fallback.
SurgeModel modelWith(std::string champion) {
    SurgeModel model;
    model.parameters.champion = std::move(champion);
    model.parameters.globalMean = 33;
    model.parameters.reversionTau = 60;
    model.parameters.interval80 = 50;
    return model;
}

TEST(SurgeModelForecast, ChampionsAndTheirFallBacks) {
    SurgeNote note = surgeNote(monday, 40);
    note.early = {40, 40, 40, 40, 40};
    // A ridge champion without weights and an unknown name both fall back to the power now, 40 W.
    // The usual and history champions know no process here and take the global mean, 33 W.
    const struct { const char* champion; double mean15; } cases[] = {
        {"stay", 40}, {"something new", 40}, {"ridge", 40}, {"usual", 33}, {"history", 33},
        {"reversion", SurgeModel::reversionMean(40, 5, 60, 900)}};
    for (const auto& c : cases) {
        const auto forecast = modelWith(c.champion).forecast(note);
        ASSERT_TRUE(forecast.has_value()) << c.champion;
        EXPECT_DOUBLE_EQ(forecast->mean15, c.mean15) << c.champion;
        EXPECT_EQ(forecast->checkpoint, 20) << "a note without a checkpoint";
        // The interval is 50 W to either side, but power cannot be negative: 40 - 50 becomes 0.
        EXPECT_EQ(forecast->low, std::max(c.mean15 - 50, 0.0));
    }
    SurgeModel ridge = modelWith("ridge");
    // Means of 0 and scales of 1 leave the features as they are. There is one weight more than the
    // eleven features, and with all of them at -1 the sum is below zero.
    ridge.parameters.ridge = SurgeModel::Ridge{std::vector<double>(11, 0), std::vector<double>(11, 1),
                                               std::vector<double>(12, -1), {}};
    EXPECT_EQ(ridge.forecast(note)->mean15, 0) << "a negative sum predicts 0 W";

    const auto plain = modelWith("stay").forecast(note);
    ASSERT_EQ(plain->scenarios.size(), 3u);
    EXPECT_EQ(plain->scenarios[0].weight, 0.25);
    EXPECT_EQ(plain->scenarios[1].weight, 0.5);
    EXPECT_EQ(plain->scenarios[2].weight, 0.25);
    EXPECT_FALSE(plain->sustained5.has_value());

    // Duration figures appear only with both an active duration gate and a survival curve. This
    // curve is almost zero from the start, so the jump counts as over and the scenario weight
    // moves away from the last entry to the first.
    SurgeModel lasting = modelWith("stay");
    lasting.report.durationActive = true;
    lasting.parameters.survival = SurgeModel::Survival{{0, 15}, {0.0005, 0}, {}, {}};
    const auto gone = lasting.forecast(note);
    EXPECT_EQ(gone->sustained2, 0);
    EXPECT_EQ(gone->sustained5, 0);
    EXPECT_FALSE(gone->remaining.has_value());
    EXPECT_EQ(gone->scenarios[0].weight, 0.5);
    EXPECT_EQ(gone->scenarios[2].weight, 0);
}

// A tree whose every output is `value`.
BoostedTrees constantTree(double value) {
    BoostedTrees::Table table;
    table.columns = SurgeModel::featureCount;
    // The target is the same in all 40 rows, so although the text and the first feature vary,
    // there is nothing for a split to gain. The array width must match the column count set above.
    for (int i = 0; i < 40; ++i) table.add(i % 2 ? "clang" : "mail", std::array<double, 11>{double(i)}, value);
    return *BoostedTrees::train(table, {});
}

TEST(SurgeModelForecast, TreeOutputsAreClampedAndANaNGivesNone) {
    const SurgeNote note = surgeNote(monday, 40);
    SurgeModel model = modelWith("tree");
    EXPECT_FALSE(model.forecast(note).has_value()) << "no tree";
    // Forecasts are held between 0 and 500 W: 612 comes out as 500, -50 as 0, and 120 passes
    // unchanged.
    for (const auto& [output, forecast] : {std::pair{612.0, 500.0}, {-50.0, 0.0}, {120.0, 120.0}}) {
        model.tree = constantTree(output);
        EXPECT_NEAR(model.forecast(note)->mean15, forecast, 0.01) << output;
    }
    auto saved = json::parse(*model.tree->saved());
    // JSON has no NaN; XGBoost's reader takes the bare word.
    for (auto& leaf : saved["learner"]["gradient_booster"]["model"]["trees"][0]["split_conditions"]) leaf = 123456.5;
    std::string text = saved.dump();
    // The marker 123456.5 is exact in binary and is printed back as the same eight characters, so
    // a text search finds it. Each pass removes one marker, which ends the loop.
    for (auto at = text.find("123456.5"); at != std::string::npos; at = text.find("123456.5")) text.replace(at, 8, "NaN");
    model.tree = BoostedTrees::fromSaved(text);
    ASSERT_TRUE(model.tree.has_value());
    EXPECT_FALSE(model.forecast(note).has_value());
}

TEST(BoostedTreesTest, LearnsAStepRoundTripsAndTakesAnUnknownTextAsMissing) {
    BoostedTrees::Table table;
    table.columns = 1;
    for (int i = 0; i < 200; ++i) {
        const double x = i % 50;
        // The texts alternate with x, so clang is seen only at odd x and mail only at even x. The
        // predictions below ask for the opposite pairings, clang at 40 and mail at 3, so both
        // effects must be learned separately: 80 + 5 = 85, and 10.
        table.add(i % 2 ? "clang" : "mail", std::array<double, 1>{x}, (x > 25 ? 80 : 10) + (i % 2 ? 5 : 0));
    }
    const auto tree = BoostedTrees::train(table, {});
    ASSERT_TRUE(tree.has_value());
    const std::array<double, 1> high{40}, low{3};
    EXPECT_NEAR(*tree->predict("clang", high), 85, 1);
    EXPECT_NEAR(*tree->predict("mail", low), 10, 1);
    const auto again = BoostedTrees::fromSaved(*tree->saved());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->predict(table), tree->predict(table));
    // A text not met in training still gets a prediction, while a saved text that holds no model
    // gives an empty result.
    EXPECT_TRUE(again->predict("make", high).has_value());
    EXPECT_FALSE(BoostedTrees::fromSaved("{\"not\": \"a model\"}").has_value());
}

TEST(SurgeModelLive, ScoresOnlyTheInstalledModelsPredictions) {
    const Date trained{5000};
    std::vector<SurgeNote> notes(4, surgeNote(monday, 40));
    notes[0].predictedBy = trained, notes[0].predicted15 = 30;
    notes[1].predictedBy = trained, notes[1].predicted15 = 46;
    notes[2].predictedBy = Date{4000}, notes[2].predicted15 = 0; // an older model
    // The right model date is not enough: this jump was cut short and has no actual mean to
    // compare with. With the older model's note also left out, two notes remain.
    notes[3].predictedBy = trained, notes[3].censored = true;
    notes[1].early = {0, 0, 0, 0, 38, 40};
    notes[1].minutes.assign(16, 40);
    const auto live = SurgeModel::liveScore(notes, trained);
    ASSERT_TRUE(live.has_value());
    EXPECT_EQ(live->count, 2);
    EXPECT_DOUBLE_EQ(live->modelError, (10 + 6) / 2.0);
    // The second note's actual mean from 20 s: readings 20…75 s are 38 once and 40 after, then 40.
    const double actual = *SurgeModel::windowMean(notes[1], 20, 900);
    EXPECT_DOUBLE_EQ(live->stayError, (0 + std::abs(38 - actual)) / 2);
    // No note was predicted by a model of this date, so there is no score, rather than a score of
    // zero.
    EXPECT_FALSE(SurgeModel::liveScore(notes, Date{1}).has_value());
}

// Shared ground for the tests that train: two generators of notes with known behaviour, and a new
// temporary folder for each test, so that no stored model carries over.
class SurgeTrainingTest : public ::testing::Test {
protected:
    // `count` notes at levels 100 + i, `perDay` on each day, handed over newest first.
    static std::vector<SurgeNote> levelled(int count, int perDay) {
        std::vector<SurgeNote> notes;
        // Counting down puts the newest note first, so training has to sort by time itself. Index
        // k in the result holds note count - 1 - k, and the whole division i / perDay gives its
        // day.
        for (int i = count - 1; i >= 0; --i)
            notes.push_back(surgeNote(monday.addingSeconds(86400.0 * (i / perDay) + 60.0 * (i % perDay)), 100 + i));
        return notes;
    }
    // Jumps that fade to 10 W after a minute when they start below 50 W and stay otherwise: a step that
    // boosted trees learn and a line does not.
    static std::vector<SurgeNote> stepped(int count) {
        std::vector<SurgeNote> notes;
        for (int i = 0; i < count; ++i) {
            // 37 and 60 share no factor, so 60 notes in a row take 60 different levels from 20 to
            // 79 W, half of them below the step at 50 W.
            const double level = 20 + std::fmod(i * 37.0, 60);
            notes.push_back(surgeNote(monday.addingSeconds(86400.0 * (i % 7) + 60.0 * i), level, "clang",
                                      level < 50 ? 10 : level, level < 50 ? 40 : 900, 1));
        }
        return notes;
    }

    // The notes are dated from midnight UTC, so a fixed zone keeps local days equal to the days
    // the generators count in.
    testing::ScopedEnvironment zone{"TZ", "UTC"};
    testing::TemporaryDirectory folder;
};

TEST_F(SurgeTrainingTest, NeedsAHundredFinishedNotesOnFiveDays) {
    EXPECT_THROW(SurgeModel::train(levelled(100, 25), folder.path()), SurgeModel::NotEnoughNotes) << "four days";
    auto notes = levelled(120, 20);
    // These are the 21 newest notes. The 99 left still span five days, so only the count can be
    // what is refused.
    for (int i = 0; i < 21; ++i) notes[i].censored = true;
    EXPECT_THROW(SurgeModel::train(notes, folder.path()), SurgeModel::NotEnoughNotes) << "99 finished";
    EXPECT_FALSE(std::filesystem::exists(folder / SurgeModel::reportFile));
    EXPECT_NO_THROW(SurgeModel::train(levelled(100, 20), folder.path()));
}

TEST_F(SurgeTrainingTest, SplitsByTimeSixtyTwentyTwenty) {
    // 150 notes on five days split into 90 for training, 30 in the middle and 30 for the test, in
    // order of time and not in the order handed over.
    auto notes = levelled(150, 30);
    notes[10].censored = true; // note 139: a test note without a 15-minute target
    const SurgeModel model = SurgeModel::train(notes, folder.path(), 170, monday);
    // Training holds levels 100…189 only, the test notes 220…249 less the censored one.
    EXPECT_DOUBLE_EQ(model.parameters.globalMean, 144.5);
    double usual = 0;
    // The usual predictor answers 144.5 W, the mean of levels 100 to 189, for every test note. Its
    // error is the average distance to the 29 uncensored test levels.
    for (int i = 120; i < 150; ++i)
        if (i != 139) usual += (100 + i - 144.5) / 29;
    EXPECT_NEAR(*model.report.usualError, usual, 1e-9);
    EXPECT_EQ(model.report.champion, "stay") << "power stays where it is";
    EXPECT_EQ(model.report.modelError, 0);
    EXPECT_EQ(model.report.notes, 149);
    EXPECT_EQ(model.report.censored, 1);
    EXPECT_EQ(model.report.totalAtTraining, 170);
    EXPECT_EQ(model.report.trained, monday);
    ASSERT_EQ(model.report.kinds.size(), 1u);
    EXPECT_EQ(model.report.kinds[0].name, "clang");
    EXPECT_EQ(model.report.kinds[0].lasted, 900);
    // Steps of 15 s from 0 to 900 s, both ends included.
    EXPECT_EQ(model.parameters.survival->times.size(), 61u);
    EXPECT_EQ(SurgeModel::load(folder.path())->parameters, model.parameters);
}

TEST_F(SurgeTrainingTest, ATreeChampionIsSavedAsBoostedTreesWithItsMetadata) {
    const SurgeModel model = SurgeModel::train(stepped(210), folder.path());
    EXPECT_EQ(model.report.champion, "tree");
    EXPECT_LT(model.report.modelError, 0.9 * model.report.baselineError());
    EXPECT_GT(model.report.confidence(), 0);
    const auto metadata = json::parse(*readFile(folder / SurgeModel::metadataFile));
    EXPECT_EQ(metadata["author"], "Aerlo");
    EXPECT_EQ(metadata["version"], "2");
    EXPECT_EQ(metadata["shortDescription"], "Forecasts this Mac's power over the 15 minutes after it jumps.");
    EXPECT_FALSE(metadata.contains("license"));

    const auto loaded = SurgeModel::load(folder.path());
    ASSERT_TRUE(loaded.has_value());
    ASSERT_TRUE(loaded->tree.has_value());
    // One level on either side of the 50 W step. The fading one should average about 11.3 W over
    // 15 minutes, a minute at 30 W and fourteen at 10 W.
    SurgeNote fading = surgeNote(monday, 30), staying = surgeNote(monday, 70);
    EXPECT_NEAR(loaded->forecast(fading)->mean15, (60 * 30 + 840 * 10) / 900.0, 3);
    EXPECT_NEAR(loaded->forecast(staying)->mean15, 70, 3);
    EXPECT_EQ(loaded->forecast(staying), model.forecast(staying));

    // Training again in the same folder replaces the whole model. A tree left from the last
    // champion would no longer belong to the stored parameters.
    SurgeModel::train(levelled(150, 30), folder.path());
    EXPECT_FALSE(std::filesystem::exists(folder / SurgeModel::treeFile)) << "no tree, no tree file";
    EXPECT_FALSE(std::filesystem::exists(folder / SurgeModel::metadataFile));
    EXPECT_EQ(SurgeModel::load(folder.path())->report.champion, "stay");
}

// Power that stays where it jumped: "no change" is exact, so neither head may claim to beat it, the duration
// curves cannot beat the pooled curve, and every reversion time predicts alike, so the first (15 s) stands.
TEST_F(SurgeTrainingTest, GatesStayShutWhenNothingBeatsNoChange) {
    auto notes = levelled(150, 30);
    // With the power before equal to the first reading, a return to it changes nothing, whatever
    // the time constant.
    for (auto& note : notes) note.before = note.early.front();
    const SurgeModel model = SurgeModel::train(notes, folder.path());
    ASSERT_TRUE(model.report.heads);
    ASSERT_EQ(model.report.heads->size(), 2u);
    for (const auto& head : *model.report.heads) {
        EXPECT_FALSE(head.active) << head.name;
        EXPECT_EQ(head.baselineError, 0) << head.name;
    }
    EXPECT_EQ(model.report.durationActive, false);
    EXPECT_EQ(model.parameters.reversionTau, 15);
}

// The interval is the 80th percentile of the champion's residuals on the test notes.
TEST_F(SurgeTrainingTest, IntervalIsTheEightiethPercentileOfTheTestResiduals) {
    const auto notes = stepped(210);
    const SurgeModel model = SurgeModel::train(notes, folder.path());
    std::vector<SurgeNote> sorted = notes;
    // Rows refer to notes by index, so the notes must be in time order before the last fifth can
    // be told by index: 0.8 * 210 = 168, which leaves notes 168 to 209.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    std::vector<double> residuals;
    for (const auto& row : SurgeModel::rows(sorted))
        if (row.note >= int(0.8 * double(sorted.size())) && row.mean15)
            if (const auto predicted = model.predict(row)) residuals.push_back(std::abs(*predicted - *row.mean15));
    std::sort(residuals.begin(), residuals.end());
    // Only 42 notes are in the test part, so more than 50 residuals means that notes give rows at
    // more than one checkpoint.
    ASSERT_GT(residuals.size(), 50u);
    // The index is rounded down, without interpolation: 101 residuals would give the one at index
    // 80.
    const double eightieth = residuals[std::size_t(0.8 * double(residuals.size() - 1))];
    ASSERT_LT(eightieth, residuals.back()) << "the residuals must differ for the percentile to matter";
    EXPECT_DOUBLE_EQ(model.parameters.interval80, eightieth);
    EXPECT_EQ(model.report.interval80, model.parameters.interval80);
}

// A jump cut short by a sleep is at risk until it was cut, never an ending.
TEST(SurgeModelSurvival, CensoredRowsAreAtRiskButNeverEnd) {
    std::vector<SurgeModel::Row> rows(4);
    rows[0].remaining = 5, rows[0].censored = true;
    rows[1].remaining = 20, rows[1].censored = true;
    rows[2].remaining = 20;
    rows[3].remaining = 2000;
    std::vector<const SurgeModel::Row*> all;
    // The pointers refer into the vector of rows, which must not grow or move while they are in
    // use.
    for (const auto& row : rows) all.push_back(&row);
    const auto curve = SurgeModel::Survival::curve(all);
    EXPECT_EQ(curve[0], 1) << "nothing ended in the first 15 s";
    // At risk from 15 s are the two rows of 20 s and the one of 2000 s. Taking the censored one as
    // an ending would give 1/3, and leaving it out would give 1/2.
    EXPECT_DOUBLE_EQ(curve[1], 1 - 1 / 3.0) << "one of three at risk at 15 s ended";
    EXPECT_DOUBLE_EQ(curve[60], 2 / 3.0);
}

TEST_F(SurgeTrainingTest, AFailedWriteKeepsThePreviousModel) {
    // Staging folders share a name prefix, and a training run clears away one that an interrupted
    // run left.
    std::filesystem::create_directories(folder / ".surge-model-left-by-a-crash/previous");
    const SurgeModel previous = SurgeModel::train(levelled(150, 30), folder.path());
    EXPECT_FALSE(std::filesystem::exists(folder / ".surge-model-left-by-a-crash"));
    // A folder where the metadata goes: the tree moves in, then the metadata cannot.
    std::filesystem::create_directories(folder / SurgeModel::metadataFile / "in the way");
    EXPECT_ANY_THROW(SurgeModel::train(stepped(210), folder.path()));
    const auto loaded = SurgeModel::load(folder.path());
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->report, previous.report);
    EXPECT_EQ(loaded->parameters, previous.parameters);
    EXPECT_FALSE(std::filesystem::exists(folder / SurgeModel::treeFile)) << "the moved tree is taken back";
    std::filesystem::remove_all(folder / SurgeModel::metadataFile);
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_EQ(entry.path().filename().string().rfind(".surge-model-", 0), std::string::npos) << "staging left";

    // A number that is not finite fails before anything is written.
    SurgeModel broken = previous;
    broken.report.modelError = INFINITY;
    broken.parameters.champion = "ridge";
    EXPECT_THROW(surgeModelFiles::replace(folder.path(), broken), json::EncodingError);
    EXPECT_EQ(SurgeModel::load(folder.path())->parameters, previous.parameters);
}

TEST_F(SurgeTrainingTest, AStoredModelThatDoesNotHoldTogetherIsNotUsed) {
    SurgeModel::train(stepped(210), folder.path());
    ASSERT_TRUE(SurgeModel::load(folder.path()).has_value());
    const auto stored = json::parse(*readFile(folder / SurgeModel::parametersFile));
    const std::function<void(json::Json&)> faults[] = {
        [](json::Json& p) { p["ridge"]["scale"][3] = 0; },
        [](json::Json& p) { p["ridge"]["weights"].erase(0); },
        [](json::Json& p) { p["head2"]["mean"].erase(10); },
        [](json::Json& p) { p["survival"]["global"].erase(60); },
        [](json::Json& p) { p["survival"]["byProcess"]["clang"].erase(0); },
        [](json::Json& p) { p.erase("globalMean"); },
    };
    // Each fault goes into a new copy of the good parameters, so one fault alone must be enough
    // for the load to refuse the model.
    for (const auto& fault : faults) {
        auto broken = stored;
        fault(broken);
        writeFileAtomically(folder / SurgeModel::parametersFile, broken.dump());
        EXPECT_FALSE(SurgeModel::load(folder.path()).has_value()) << broken.dump().substr(0, 200);
    }
    // The good parameters go back first, so that the missing tree is the only reason left to
    // refuse.
    writeFileAtomically(folder / SurgeModel::parametersFile, stored.dump());
    std::filesystem::remove(folder / SurgeModel::treeFile);
    EXPECT_FALSE(SurgeModel::load(folder.path()).has_value()) << "a tree champion without its tree";
}

} // namespace
} // namespace aerlo
