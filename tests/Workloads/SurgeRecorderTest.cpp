/*
 * Feeds a SurgeRecorder made-up power passes and checks when it detects a jump, which clues it
 * hands out while following one, and what note it leaves. The fixture's at() makes one pass and
 * run() strings passes 1.5 s apart. Both share the recorder, a wall clock and the time of the last
 * pass, so time must not go back unless lastTime is reset too. Notes finished this way are then
 * used to check the JSON keys, the limit on kept notes and the reading of damaged or misdated
 * files.
 */
#include "Workloads/SurgeRecorder.h"

#include "Platform/AtomicFile.h"
#include "Sensing/TemperatureSource.h"
#include "Support/ScopedEnvironment.h"
#include "Support/TemporaryDirectory.h"

#include <cmath>
#include <set>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

class SurgeRecorderTest : public ::testing::Test {
protected:
    // One pass at uptime `time` (the wall clock keeps pace unless `wallShift` moves it).
    std::optional<SurgeNote> at(double time, std::optional<double> watts, double wallShift = 0) {
        SurgeRecorder::Tick pass;
        pass.watts = watts;
        pass.busiest = {{"clang", 7.456}, {"ld", 0.5}};
        pass.frontmost = "Terminal";
        pass.activity = "busy:clang";
        pass.setting.pluggedIn = true;
        pass.time = time;
        // The wall clock advances by the same step as the uptime. The first pass after lastTime is
        // reset adds no step, so a test can start again at 0 without moving the wall clock back.
        wall += (lastTime ? time - *lastTime : 0) + wallShift;
        lastTime = time;
        pass.wall = wall;
        pass.temperatures = {{int(TemperatureSource::cpu), 50 + watts.value_or(0) / 10},
                             {int(TemperatureSource::gpu), NAN}};
        pass.fan = 0.4;
        pass.setByAerlo = time > 200;
        pass.now = Date{wall};
        return recorder.tick(pass);
    }
    // Passes every 1.5 s from `from` up to `to`, all at `watts`; the clues handed out.
    std::vector<SurgeNote> run(double from, double to, double watts) {
        std::vector<SurgeNote> clues;
        // The end is left out, with a margin for rounding: run(0, 180) stops at 178.5, so a
        // run(180, ...) after it keeps the 1.5 s spacing.
        for (double t = from; t < to - 1e-9; t += 1.5)
            if (auto clue = at(t, watts)) clues.push_back(*clue);
        return clues;
    }

    // Declared before the recorder, so the zone is set before the recorder is built and lasts
    // until it is gone.
    testing::ScopedEnvironment zone{"TZ", "UTC"};
    SurgeRecorder recorder;
    double wall = 700000000;
    std::optional<double> lastTime;
};

TEST_F(SurgeRecorderTest, OnlyValidReadingsCount) {
    at(0, 500);
    EXPECT_EQ(recorder.power.size(), 1u) << "500 W is valid";
    for (std::optional<double> watts : {std::optional<double>(500.1), std::optional<double>(-1),
                                        std::optional<double>(NAN), std::optional<double>()}) {
        // A refused reading leaves the history and the fast average alone, yet still counts as a
        // pass: lastSeen moves on to 1.
        at(1, watts);
        EXPECT_EQ(recorder.power.size(), 1u);
        EXPECT_EQ(recorder.quick, 500);
        EXPECT_EQ(recorder.lastSeen->time, 1);
    }
}

TEST_F(SurgeRecorderTest, DetectsARiseOfTwelveWattsToTwentyOrMore) {
    const struct { double base, quick; bool jumps; } cases[] = {
        {20, 31.9, false}, {20, 32, true}, {5, 19.9, false}, {5, 20, true}};
    // Either condition alone is not enough: 31.9 W is only 11.9 above 20, and 19.9 W is 14.9 above
    // 5 but still under 20. Exactly 12 W of rise and exactly 20 W do pass.
    for (const auto& c : cases) {
        recorder = SurgeRecorder{};
        lastTime.reset();
        run(0, 150, c.base);
        recorder.quick = c.quick; // the fast average as it would stand, then a reading that keeps it
        at(150, c.quick);
        EXPECT_EQ(recorder.pending.size(), c.jumps ? 1u : 0u) << c.base << " W then " << c.quick;
    }
    recorder = SurgeRecorder{};
    lastTime.reset();
    run(0, 28, 5); // 19 readings
    recorder.quick = 100;
    at(38, 100);
    EXPECT_TRUE(recorder.pending.empty()) << "fewer than 20 readings in the window";
}

TEST_F(SurgeRecorderTest, FollowsAJumpWithCluesAndFinishesItsNote) {
    run(0, 180, 20);
    // Five minutes at 60 W go past the checkpoints at 20, 45 and 90 s, and each gives one clue.
    const auto clues = run(180, 480, 60);
    ASSERT_EQ(recorder.notes.size(), 0u);
    ASSERT_EQ(clues.size(), 3u);
    EXPECT_EQ(clues[0].checkpoint, 20);
    EXPECT_EQ(clues[1].checkpoint, 45);
    EXPECT_EQ(clues[2].checkpoint, 90);
    EXPECT_EQ(clues[0].early.size(), 5u) << "the fifth taken in the pass that makes the clue";
    EXPECT_FALSE(clues[0].temperatures.has_value());
    // A prediction finds its jump by this date, so the one sent for Date{2} must leave the 55.5 in
    // place.
    const Date jump = clues[0].date;
    recorder.recordPrediction(Date{1}, jump, 55.5);
    recorder.recordPrediction(Date{1}, Date{2}, 99); // no such jump
    EXPECT_TRUE(recorder.isSurging());

    // The jump is followed on after the power has dropped. Sixteen minutes from 181.5 s end at
    // 1141.5 s, so passes up to 1200 s are enough to finish the note.
    run(480, 1200, 20);
    ASSERT_EQ(recorder.notes.size(), 1u);
    EXPECT_FALSE(recorder.isSurging());
    const SurgeNote& note = recorder.notes[0];
    EXPECT_EQ(note.minutes.size(), 16u);
    // Detected at 181.5 s; the fast average fell below before + 6 W about 9 s after the last 60-W reading.
    EXPECT_NEAR(note.lasted, 487.5 - (181.5 + 20), 1.5);
    EXPECT_EQ(note.predicted15, 55.5);
    EXPECT_EQ(note.predictedBy, Date{1});
    EXPECT_EQ(note.before, 20);
    EXPECT_EQ(note.startProcesses.front(), (SurgeNote::Process{"clang", 7.46}));
    ASSERT_TRUE(note.temperatures.has_value());
    ASSERT_EQ(note.temperatures->size(), 1u) << "a source without a finite reading at the jump is left out";
    EXPECT_EQ(note.temperatures->front().source, 1);
    EXPECT_EQ(note.fanAtJump, 0.4);

    const auto keys = json::toJson(note);
    EXPECT_FALSE(keys.contains("censored")) << "never written false";
    EXPECT_FALSE(keys.contains("checkpoint"));
    for (const char* key : {"date", "startProcesses", "processes", "frontmost", "activity", "hour", "weekday",
                            "pluggedIn", "externalDisplay", "before", "sustainedBefore", "early", "minutes", "lasted",
                            "temperatures", "fanAtJump", "fanMinutes", "aerloMinutes", "predicted15", "predictedBy"})
        EXPECT_TRUE(keys.contains(key)) << key;
}

TEST_F(SurgeRecorderTest, AGapCensorsWhatIsFollowed) {
    run(0, 180, 20);
    run(180, 300, 60);
    at(311.5, 60); // 11 s since the last pass: the Mac slept
    ASSERT_EQ(recorder.notes.size(), 1u);
    const SurgeNote& cut = recorder.notes[0];
    EXPECT_EQ(cut.censored, true);
    // The true end of a cut jump is unknown, so lasted counts just the minutes that were recorded.
    EXPECT_EQ(cut.lasted, 60.0 * double(cut.minutes.size()));
    EXPECT_EQ(json::toJson(cut)["censored"], true);
    EXPECT_TRUE(recorder.pending.empty());
    EXPECT_EQ(recorder.power.size(), 1u) << "the history starts again";

    run(313, 450, 20);
    // The last of these passes is at 459 s, before the 20 s checkpoint, so there is no clue yet
    // when the clock moves.
    run(450, 460, 60);
    ASSERT_EQ(recorder.pending.size(), 1u);
    at(461.5, 60, 3600); // the wall clock moved an hour
    EXPECT_EQ(recorder.notes.size(), 1u) << "a jump without a clue leaves nothing";
    EXPECT_TRUE(recorder.pending.empty());
}

// 20 W, 60 W for five minutes, 20 W until that jump is finished, then a second jump cut short by sleep.
TEST_F(SurgeRecorderTest, ATimelineGivesAFullAndACensoredNoteWithTheirKeys) {
    run(0, 180, 20);
    run(180, 480, 60);
    run(480, 1300, 20);
    // This jump gets past 20 s before the gap, so it has a clue and leaves a note, unlike one cut
    // earlier.
    run(1300, 1360, 60);
    at(1400, 60); // 40 s later: the Mac slept
    ASSERT_EQ(recorder.notes.size(), 2u);
    const auto keysOf = [](const SurgeNote& note) {
        const json::Json stored = json::toJson(note);
        std::set<std::string> keys;
        for (const auto& [key, value] : stored.items()) keys.insert(key);
        return keys;
    };
    const auto full = keysOf(recorder.notes[0]), cut = keysOf(recorder.notes[1]);
    // No prediction was recorded here, so predicted15 and predictedBy are left out rather than
    // written empty.
    const std::set<std::string> expected = {"date", "startProcesses", "processes", "frontmost", "activity", "hour",
                                            "weekday", "pluggedIn", "externalDisplay", "before", "sustainedBefore",
                                            "early", "minutes", "lasted", "temperatures", "fanAtJump",
                                            "fanMinutes", "aerloMinutes"};
    EXPECT_EQ(full, expected);
    auto withCensored = expected;
    withCensored.insert("censored");
    EXPECT_EQ(cut, withCensored);
    EXPECT_EQ(recorder.notes[1].censored, true);
    EXPECT_EQ(recorder.added, 2);
}

TEST_F(SurgeRecorderTest, KeepsTheNewestThreeThousand) {
    std::vector<SurgeNote> stored(3000);
    // The last note is 2999 hours after 20:26:40, at 19:26:40 on the 126th calendar day, although
    // 3000 hours make only 125 full days.
    for (int i = 0; i < 3000; ++i) stored[i].date = Date{700000000.0 + i * 3600.0};
    recorder = SurgeRecorder::restore(stored);
    EXPECT_EQ(recorder.days, 126) << "hourly from 20:26 on the first day";
    run(0, 180, 20);
    run(180, 1200, 60);
    ASSERT_EQ(recorder.notes.size(), 3000u);
    // The new note is dated about 700000181, before this one, yet it is not in front: notes stay
    // in order of arrival and the first one makes room.
    EXPECT_EQ(recorder.notes.front().date, Date{700003600});
    EXPECT_EQ(recorder.added, 1);
}

TEST_F(SurgeRecorderTest, OneBadNoteCostsOnlyItself) {
    testing::TemporaryDirectory folder;
    run(0, 180, 20);
    run(180, 1200, 60);
    ASSERT_EQ(recorder.notes.size(), 1u);
    auto stored = json::toJson(std::vector<SurgeNote>{recorder.notes[0], recorder.notes[0]});
    stored[0].erase("lasted");
    writeFileAtomically(folder / "surges.json", stored.dump());
    EXPECT_EQ(SurgeRecorder::read(folder.path(), Date{wall}), std::vector<SurgeNote>{recorder.notes[0]});
    // The note lies just under three days ahead of this clock, but some 700 million seconds ahead
    // of Date{1} below.
    EXPECT_EQ(SurgeRecorder::read(folder.path(), Date{wall - 3 * 86400}).size(), 1u)
        << "a note from before the clock was set back is kept";
    EXPECT_TRUE(SurgeRecorder::read(folder.path(), Date{1}).empty()) << "notes dated far ahead are dropped";
    ASSERT_TRUE(SurgeRecorder::save(folder.path() / "new", recorder.notes));
    EXPECT_EQ(SurgeRecorder::read(folder.path() / "new", Date{wall}), recorder.notes);
}

TEST(SurgeNote, EarlyReadingsKnownAtACheckpoint) {
    SurgeNote note;
    // The results fit one early reading every 4 s: 20 / 4 gives five, 4.9 / 4 rounds down to one,
    // and 90 s would allow 22 but only seven exist.
    note.early = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(note.earlyUntil(20), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(note.earlyUntil(4.9), (std::vector<double>{1}));
    EXPECT_EQ(note.earlyUntil(90).size(), 7u);
}

} // namespace
} // namespace aerlo
