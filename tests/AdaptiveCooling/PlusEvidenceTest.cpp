// The evidence ledger: its state table, blocks, tally comparisons, recorded values and stored form.
#include "AdaptiveCooling/PlusEvidence.h"

#include "Platform/JsonCoding.h"
#include "Platform/UserDefaults.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <unistd.h>

namespace aerlo {
namespace {

// One fixed instant stands in for the clock, so block limits and level dates compare exactly. It
// lies after the default verdict date of 700'000'000.
const Date now{800'000'000};
// The context that ready() and verdict() carry and that most updates pass in. A mismatch resets
// the ledger or makes a verdict not apply, so tests vary this string on purpose.
const std::string plant = "2:abc";

HoldPerformance::Tally tally(double minutes, double overMinutes, double degreeMinutes = 0, double changes = 0) {
    return {.minutes = minutes, .overMinutes = overMinutes, .overDegreeMinutes = degreeMinutes, .fanChanges = changes};
}

// Builds a verdict that applies to the plant: valid, with an outcome and a matching context. Rows
// in the state table spoil one of these at a time to show that each is required.
BenchmarkVerdict verdict(bool gateC, bool gateD, bool gateF, Date date = Date{700'000'000}) {
    return {.date = date,
            .kind = BenchmarkVerdict::Kind::quick,
            .source = 1,
            .target = 80,
            .gateC = gateC,
            .gateD = gateD,
            .gateF = gateF,
            .context = plant,
            .outcome = BenchmarkVerdict::Outcome::betterTracking,
            .valid = true};
}

// Skillful checks (skill 0.2) in the plant's context, at `level`, with everything a promotion needs.
PlusEvidence ready(int level) {
    PlusEvidence e;
    e.level = level;
    e.context = plant;
    e.checks = 30;
    // Skill is one minus the ratio of the two error sums, here 1 - 8/10 = 0.2. Raising this to 9.5
    // gives 0.05, which falls below the 0.1 that keeps a level.
    e.checkError = 8;
    e.checkPersistenceError = 10;
    // Enough for either step up: level 1 needs 600 minutes, and on level 2 a total of 1199 is
    // still too few.
    e.minutesAtLevel = 1200;
    e.replay = PlusReplay::Result{.origins = 20, .corrected = 5, .benefit = 0.1};
    // Over the target for 10 of 200 minutes, a share of 0.05, against 0.10 without assistance, so
    // the assisted side compares as better.
    e.assisted = tally(200, 10);
    e.unassisted = tally(200, 20);
    e.assistedExposure = 40;
    return e;
}

// The first field block, made at 30 checks of skill 0.2, its `until` an hour past.
PlusEvidence::Block expiredFieldBlock() {
    // The span from `since` to `until` is 90,000 - 3,600 = 86,400 seconds, the 24 hours of a first
    // field block. The counters at the block let update judge only the checks made after it.
    return {.since = now.addingSeconds(-90'000),
            .until = now.addingSeconds(-3600),
            .checksAtBlock = 30,
            .checkErrorAtBlock = 8,
            .checkPersistenceAtBlock = 10,
            .repeats = 1};
}

// One row of the state table: `prepare` builds the ledger, then a single update must lead to
// `level` and `block`. An empty `block` means that no block may remain.
struct Case {
    const char* name;
    std::function<void(PlusEvidence&)> prepare;
    bool channelActive;
    int level;
    std::optional<PlusEvidence::Block::Reason> block;
};

TEST(PlusEvidence, StateTable) {
    using R = PlusEvidence::Block::Reason;
    // Rows start from ready() and change as little as possible, so a failure points at one
    // condition. Values sit right at the limits, such as 29 against 30 checks and 599.9 against
    // 600 minutes.
    const std::vector<Case> cases = {
        {"29 checks keep level 0", [](auto& e) { e = ready(0), e.checks = 29; }, true, 0, {}},
        {"skill gate raises 0 to 1", [](auto& e) { e = ready(0); }, true, 1, {}},
        {"channel not active keeps 0", [](auto& e) { e = ready(0); }, false, 0, {}},
        {"skill below 0.1 drops 2 to 0", [](auto& e) { e = ready(2), e.checkError = 9.5; }, true, 0, {}},
        {"level 1 promotes with better tallies", [](auto& e) { e = ready(1); }, true, 2, {}},
        {"599.9 minutes do not promote", [](auto& e) { e = ready(1), e.minutesAtLevel = 599.9; }, true, 1, {}},
        {"600 minutes on level 1 promote", [](auto& e) { e = ready(1), e.minutesAtLevel = 600; }, true, 2, {}},
        {"replay of 19 origins", [](auto& e) { e = ready(1), e.replay->origins = 19; }, true, 1, {}},
        {"replay without benefit", [](auto& e) { e = ready(1), e.replay->benefit = 0; }, true, 1, {}},
        {"no replay", [](auto& e) { e = ready(1), e.replay.reset(); }, true, 1, {}},
        {"gate C promotes 1 without tallies",
         [](auto& e) { e = ready(1), e.assistedExposure.reset(), e.benchmark = verdict(true, false, true); }, true, 2,
         {}},
        {"1199 minutes on level 2", [](auto& e) { e = ready(2), e.minutesAtLevel = 1199; e.benchmark = verdict(0, 1, 1); },
         true, 2, {}},
        {"level 2 needs an applicable verdict", [](auto& e) { e = ready(2); }, true, 2, {}},
        {"level 2 with gate D promotes", [](auto& e) { e = ready(2), e.benchmark = verdict(false, true, true); }, true,
         3, {}},
        {"verdict of another plant is ignored",
         [](auto& e) { e = ready(2), e.benchmark = verdict(false, true, false), e.benchmark->context = "9:x"; }, true,
         2, {}},
        {"invalid verdict is ignored",
         [](auto& e) { e = ready(2), e.benchmark = verdict(false, true, false), e.benchmark->valid = false; }, true, 2,
         {}},
        {"verdict without outcome is ignored",
         [](auto& e) { e = ready(2), e.benchmark = verdict(false, true, false), e.benchmark->outcome.reset(); }, true,
         2, {}},
        {"gate F false blocks level 3", [](auto& e) { e = ready(3), e.benchmark = verdict(true, true, false); }, true, 0,
         R::benchmark},
        {"demotion from 3 to 2", [](auto& e) { e = ready(3), e.assisted = tally(200, 40); }, true, 2, R::field},
        {"field block with ceiling 0 holds 0",
         [](auto& e) {
             e = ready(0);
             // No reason is given here, yet the row expects R::field, so the tests rely on field
             // being the default reason of a block.
             e.block = PlusEvidence::Block{.since = now, .until = now.addingSeconds(3600), .ceiling = 0};
         },
         true, 0, R::field},
        {"field block caps at its ceiling",
         [](auto& e) {
             // Without the block this ledger would go on to level 2, as the row for better tallies
             // shows. The ceiling of 1 is what holds it.
             e = ready(1);
             e.block = PlusEvidence::Block{.since = now, .until = now.addingSeconds(3600), .ceiling = 1};
         },
         true, 1, R::field},
        {"expired field block with 29 new checks stays",
         [](auto& e) {
             e = ready(0);
             // 59 checks less the 30 at the block leave 29 new ones, one short, so the block
             // outlasts its `until`.
             e.checks = 59;
             e.block = expiredFieldBlock();
         },
         true, 0, R::field},
        {"expired field block with 30 skillful new checks clears",
         [](auto& e) {
             e = ready(0);
             // The sums are cumulative: 60 - 30 gives 30 new checks, with errors of 16 - 8 = 8
             // against 20 - 10 = 10, a skill of 0.2. The block clears and the same update raises
             // the level to 1.
             e.checks = 60, e.checkError = 16, e.checkPersistenceError = 20;
             e.block = expiredFieldBlock();
         },
         true, 1, {}},
    };
    for (const auto& c : cases) {
        PlusEvidence e;
        c.prepare(e);
        e.update(c.channelActive, plant, now);
        EXPECT_EQ(e.level, c.level) << c.name;
        // Only the reason is compared, with an absent block mapped to nullopt, so dates and
        // ceilings of blocks are left to the tests below.
        EXPECT_EQ(e.block ? std::optional(e.block->reason) : std::nullopt, c.block) << c.name;
    }
}

TEST(PlusEvidence, ContextChangesResetTheChecksAndTheLevelClock) {
    // A ledger fresh from initial() takes on its first plant without losing the 29 checks, and
    // levelSince stays at distantPast while the level is still 0.
    auto first = PlusEvidence::initial();
    first.checks = 29;
    first.update(true, plant, now);
    EXPECT_EQ(first.context, plant);
    EXPECT_EQ(first.checks, 29);
    EXPECT_EQ(first.levelSince, distantPast);
    first.checks = 30, first.checkError = 8, first.checkPersistenceError = 10;
    first.update(true, plant, now);
    EXPECT_EQ(first.level, 1);
    EXPECT_EQ(first.levelSince, now);

    // At level 2 a missing context is treated like a different one: the level was earned on a
    // plant that cannot be matched, so the ledger starts over.
    for (std::optional<std::string> stored : {std::optional<std::string>("1:other"), std::optional<std::string>()}) {
        auto e = ready(2);
        e.context = stored;
        e.block = PlusEvidence::Block{.since = now, .until = now, .ceiling = 2};
        e.update(true, plant, now);
        EXPECT_EQ(e.level, 0);
        EXPECT_EQ(e.checks, 0);
        EXPECT_FALSE(e.block || e.replay);
        EXPECT_EQ(e.context, plant);
        EXPECT_EQ(e.levelSince, now);
        EXPECT_EQ(e.assisted, HoldPerformance::Tally{});
        // The exposure restarts as a present zero, not as an empty optional; the comparison with
        // 0.0 would fail on an empty one.
        EXPECT_EQ(e.assistedExposure, 0.0);
    }
}

// An evaluation that refits the plant replays the new plant: its replay must outlive the context change it
// brings, and it counts towards promotion in the same update.
TEST(PlusEvidence, AReplayOfANewPlantSurvivesItsContextChange) {
    const PlusReplay::Result replayed{.origins = 40, .corrected = 12, .benefit = 0.08};
    auto e = ready(1);
    e.replay.reset();
    e.storeReplay(replayed, true, "2:refit", now);
    EXPECT_EQ(e.context, "2:refit");
    EXPECT_EQ(e.replay, replayed);
    EXPECT_EQ(e.level, 0); // a new plant starts its checks again

    // Level 1 does not promote without a replay, so reaching 2 here proves that the replay was
    // stored before the level was decided.
    auto same = ready(1);
    same.replay.reset();
    same.storeReplay(replayed, true, plant, now);
    EXPECT_EQ(same.replay, replayed);
    EXPECT_EQ(same.level, 2);

    auto none = ready(1);
    none.storeReplay(std::nullopt, true, plant, now);
    EXPECT_EQ(none.replay, ready(1).replay); // without a plant to replay the stored one stays
}

TEST(PlusEvidence, BenchmarkBlockKeepsItsDateAndALaterPassingVerdictLiftsIt) {
    auto e = ready(3);
    e.benchmark = verdict(true, true, false, Date{700'000'000});
    e.update(true, plant, now);
    ASSERT_TRUE(e.block);
    // The block takes the verdict's date instead of the time of the update, because later verdicts
    // are compared with it. It has no `until`, so it does not run out with time.
    EXPECT_EQ(e.block->since, Date{700'000'000});
    EXPECT_FALSE(e.block->until);
    EXPECT_TRUE(e.isBlocked());

    e.benchmark = verdict(false, false, true, Date{600'000'000});
    e.update(true, plant, now);
    EXPECT_TRUE(e.isBlocked()) << "an older passing verdict does not lift the block";

    e.benchmark = verdict(false, false, true, Date{710'000'000});
    e.update(true, plant, now);
    EXPECT_FALSE(e.block);
    // The level had dropped to 0, and the checks kept from ready(3) are enough for the first step.
    // It climbs one level, not straight back to 3.
    EXPECT_EQ(e.level, 1) << "the same update may raise the level";
}

TEST(PlusEvidence, FieldBlocksGrowFrom24To192Hours) {
    // The length doubles with each earlier repeat, 24 × 2 × 2 × 2 = 192, and stops there. The row
    // with 40 repeats guards the cap against a doubling that grows without limit.
    const std::vector<std::pair<std::optional<int>, double>> table = {
        {std::nullopt, 24}, {1, 48}, {2, 96}, {3, 192}, {4, 192}, {40, 192}};
    for (auto [repeatsBefore, hours] : table) {
        auto e = ready(1);
        e.fieldRepeats = repeatsBefore;
        // A share of 40/200 = 0.2 against 0.1 counts as worse, which drops level 1 to 0 and makes
        // the field block.
        e.assisted = tally(200, 40);
        e.update(true, plant, now);
        ASSERT_TRUE(e.block);
        EXPECT_EQ(e.level, 0);
        EXPECT_EQ(e.block->ceiling, 0);
        EXPECT_EQ(e.block->until, now.addingSeconds(hours * 3600)) << repeatsBefore.value_or(0);
        // The count goes on past the cap, so 40 becomes 41 while the length stays at 192 hours.
        EXPECT_EQ(e.block->repeats, repeatsBefore.value_or(0) + 1);
    }
}

TEST(PlusEvidence, AClockSetBackDoesNotStretchAFieldBlock) {
    auto e = ready(0);
    // The checks since the block already suffice to clear it, so time alone holds it in this test.
    e.checks = 60, e.checkError = 16, e.checkPersistenceError = 20;
    // Made a year ahead of the clock as it now reads.
    Date future = now.addingSeconds(365 * 86400.0);
    e.block = PlusEvidence::Block{.since = future, .until = future.addingSeconds(24 * 3600), .checksAtBlock = 30,
                                  .checkErrorAtBlock = 8, .checkPersistenceAtBlock = 10, .repeats = 1};
    e.update(true, plant, now);
    ASSERT_TRUE(e.block);
    // The block keeps its 24-hour length but is counted from the clock as it now reads; otherwise
    // it would last about a year longer.
    EXPECT_EQ(e.block->until, now.addingSeconds(24 * 3600));
    // Exactly at `until` counts as expired, so the limit is inclusive.
    e.update(true, plant, now.addingSeconds(24 * 3600));
    EXPECT_FALSE(e.block);
    // The cleared block hands its repeat count to the ledger. With 1 stored, the next field block
    // would last 48 hours.
    EXPECT_EQ(e.fieldRepeats, 1);
}

TEST(PlusEvidence, TallyComparisons) {
    struct Row {
        double assistedOver, unassistedOver;
        bool worse, better;
    };
    // Shares of 200-minute tallies: equal passes "better", 0.04 above is not "worse", 0.06 above is.
    for (auto r : std::vector<Row>{{20, 20, false, true}, {28, 20, false, false}, {32, 20, true, false}}) {
        // The shares are 0.10, 0.14 and 0.16 against 0.10. The middle row is neither worse nor
        // better, so a small disadvantage prevents promotion without causing a demotion.
        auto e = ready(1);
        e.assisted = tally(200, r.assistedOver);
        e.unassisted = tally(200, r.unassistedOver);
        EXPECT_EQ(e.assistedIsWorse(), r.worse) << r.assistedOver;
        EXPECT_EQ(e.assistedIsBetter(), r.better) << r.assistedOver;
    }
    auto e = ready(1);
    e.assisted = tally(200, 0, 0, 20); // 6 changes an hour against 0
    e.unassisted = tally(200, 0);
    EXPECT_TRUE(e.assistedIsWorse());
    // The assisted share is far higher, 100 of 119 minutes against none, so only the short tally
    // can keep this from counting as worse.
    e.assisted = tally(119, 100);
    EXPECT_FALSE(e.assistedIsWorse()) << "too little time to judge";
    e = ready(1);
    e.assistedExposure = 19;
    EXPECT_FALSE(e.assistedIsBetter()) << "corrections hardly in force";
}

TEST(PlusEvidence, PlanningTimePercentileAndRecordedValues) {
    PlusEvidence e;
    EXPECT_EQ(e.planningTimeP95(), std::nullopt);
    e.timings = {4};
    EXPECT_EQ(e.planningTimeP95(), 4);
    e.timings = {5, 1, 3};
    // The expected values agree with an index of 0.95 × (n - 1), rounded down, into the sorted
    // timings. Three values give 1.9, so index 1, which is 3; fifty give 46.55, so index 46, which
    // is 57.
    EXPECT_EQ(e.planningTimeP95(), 3);
    e.timings.clear();
    for (int i = 1; i <= 60; ++i) e.recordPlanningTime(i);
    // Had the NaN been stored, it would have pushed out one more timing and the front would read
    // 12 instead of 11.
    e.recordPlanningTime(std::numeric_limits<double>::quiet_NaN());
    ASSERT_EQ(e.timings.size(), 50u);
    EXPECT_EQ(e.timings.front(), 11);
    EXPECT_EQ(e.planningTimeP95(), 57) << "the 47th smallest of 50";

    EXPECT_FALSE(e.recordCheck(std::numeric_limits<double>::infinity(), 1));
    EXPECT_FALSE(e.recordCheck(1, -1));
    EXPECT_TRUE(e.recordCheck(0.5, 1));
    // The two refused checks leave the counter alone; only the valid one counts.
    EXPECT_EQ(e.checks, 1);
}

TEST(PlusEvidence, StoredFormRoundTripsAndRejectsWhatIsMissing) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("plusevidence-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    UserDefaults defaults(dir / "defaults.json");
    EXPECT_EQ(PlusEvidence::load(defaults), PlusEvidence::initial());

    auto e = ready(2);
    e.benchmark = verdict(true, false, true);
    // A nested run is included so that the round trip also covers the list inside the verdict.
    e.benchmark->runs = {{.workload = "burst", .setup = "11", .order = 2, .overDegreeMinutes = 1.5}};
    e.block = PlusEvidence::Block{.since = now, .until = now, .ceiling = 2, .repeats = 2};
    e.timings = {1.5, 2};
    PlusEvidence::save(defaults, e);
    EXPECT_EQ(PlusEvidence::load(defaults), e);
    auto stored = *defaults.value("plusEvidence");
    EXPECT_EQ(stored["block"]["reason"], "field");
    // An empty optional is left out of the stored form, so load must accept a missing fieldRepeats
    // while it rejects missing required keys.
    EXPECT_FALSE(stored.contains("fieldRepeats"));
    EXPECT_EQ(stored["benchmark"]["runs"][0]["workload"], "burst");
    EXPECT_EQ(stored["replay"], json::parse(R"({"origins":20,"corrected":5,"benefit":0.1})"));

    auto unsavable = e;
    // JSON has no NaN, so save must keep the old value instead of replacing it with something load
    // could not read back.
    unsavable.checkError = std::numeric_limits<double>::quiet_NaN();
    PlusEvidence::save(defaults, unsavable);
    EXPECT_EQ(PlusEvidence::load(defaults), e) << "the previous value stays";

    for (const char* required : {"timings", "assisted", "levelSince"}) {
        auto broken = stored;
        broken.erase(required);
        // Writes the damaged form directly, past save. One missing key discards the whole ledger,
        // with no partly filled result.
        defaults.set("plusEvidence", broken);
        EXPECT_EQ(PlusEvidence::load(defaults), PlusEvidence::initial()) << required;
    }
    auto badReason = stored;
    // An unknown reason rejects the entire ledger, not just the block, so a block cannot silently
    // vanish and let the level rise.
    badReason["block"]["reason"] = "other";
    defaults.set("plusEvidence", badReason);
    EXPECT_EQ(PlusEvidence::load(defaults), PlusEvidence::initial());

    std::filesystem::remove_all(dir);
}

TEST(PlusEvidence, PeriodsTallyTheirOwnSideAndTheMinutesAtTheLevel) {
    // Six seconds are 0.1 minutes, and 72 against a target of 70 counts as time over the target.
    const HoldPerformance::Sample hot{.seconds = 6, .fan = 0.5, .temperature = 72, .target = 70};
    auto e = ready(1);
    e.assisted = {};
    e.unassisted = {};
    e.minutesAtLevel = 0;
    // Starts empty so that the checks below show which period first creates the exposure.
    e.assistedExposure.reset();

    e.tallyPeriod(false, hot, 0.3);
    EXPECT_DOUBLE_EQ(e.unassisted.overMinutes, 0.1);
    EXPECT_EQ(e.minutesAtLevel, 0) << "a period without corrections adds no time at the level";
    EXPECT_FALSE(e.assistedExposure);

    e.tallyPeriod(true, hot, 0.004);
    EXPECT_DOUBLE_EQ(e.assisted.minutes, 0.1);
    EXPECT_DOUBLE_EQ(e.minutesAtLevel, 0.1);
    EXPECT_FALSE(e.assistedExposure) << "a correction of 0.004 is not in force";
    // The size of the correction decides, not its sign: 0.006 downwards is in force, while 0.004
    // was not.
    e.tallyPeriod(true, hot, -0.006);
    EXPECT_DOUBLE_EQ(*e.assistedExposure, 0.1);

    // A stopped refresh: not tallied, but time at the level all the same; a backwards or broken interval never.
    const double exposure = *e.assistedExposure;
    for (double seconds : {600.0, -600.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
        auto interval = hot;
        interval.seconds = seconds;
        e.tallyPeriod(true, interval, 0.3);
    }
    EXPECT_DOUBLE_EQ(e.assisted.minutes, 0.2);
    // Two periods of 0.1 plus the 600 seconds, 10 minutes, give 10.2. The negative, NaN and
    // infinite intervals add nothing.
    EXPECT_DOUBLE_EQ(e.minutesAtLevel, 10.2);
    EXPECT_EQ(*e.assistedExposure, exposure);
    // A single NaN or infinity added to the running total would stay in it for good, so the value
    // to be stored is checked as well.
    EXPECT_TRUE(std::isfinite(json::toJson(e)["minutesAtLevel"].get<double>()));
}

} // namespace
} // namespace aerlo
