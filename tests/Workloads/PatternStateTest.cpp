/*
 * Checks the state kept around a pattern model: logged predictions, their later resolution against
 * real jumps, live scores, lifecycle, retraining and the JSON file. Resolved predictions feed the
 * scores, the scores drive updateLifecycle and retrainReason, and adopt decides whether a new
 * candidate replaces the current model. A prediction belongs to a model through the model's
 * training date, which therefore acts as its identity throughout. The helpers build the smallest
 * records that reach each rule, with times in seconds from one fixed start. The file tests damage
 * a stored state and check how much of it survives loading.
 */
#include "Platform/AtomicFile.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/PatternState.h"

#include <functional>
#include <tuple>
#include <gtest/gtest.h>

namespace aerlo {
namespace {

const Date start = Date::fromUnix(1704067200.0);

Date at(double seconds) { return start.addingSeconds(seconds); }

// The trained date also identifies the model, so predictions meant for it must carry the same
// date. A candidate that should not qualify differs only in its calibration error, 0.5 against the
// gate's limit of 0.1. With no activities, 15 weights match the design row, as loading requires.
PatternModel modelTrainedAt(Date trained, double skill = 0.3, bool qualifying = true) {
    PatternModel m;
    m.mean.assign(13, 0);
    m.scale.assign(13, 1);
    m.weights.assign(15, 0);
    m.globalRate = 0.1;
    m.baselineKind = "frequency";
    m.report.trained = trained;
    m.report.onsets = 40;
    m.report.skill = skill;
    m.report.skillLow = 0.05;
    m.report.calibrationError = qualifying ? 0.05 : 0.5;
    m.report.precision = 0.6;
    m.report.recall = 0.4;
    m.report.falsePositiveRate = 0.05;
    m.report.lead = 120;
    m.report.threshold = 0.4;
    return m;
}

// An open prediction: resolved and onset stay unset until resolvePredictions or a helper fills
// them.
PatternState::Prediction prediction(double when, std::optional<Date> model = std::nullopt) {
    PatternState::Prediction p;
    p.date = at(when);
    p.probability = 0.3;
    p.baseline = 0.1;
    p.lead = 150;
    p.activity = "front:Code";
    p.model = model;
    return p;
}

// A resolved prediction of `model` scored (probability − y)² = m and (baseline − y)² = b with y = 0.
PatternState::Prediction scored(Date model, double probability, double baseline) {
    auto p = prediction(0, model);
    p.probability = probability;
    p.baseline = baseline;
    p.resolved = true;
    p.onset = false;
    return p;
}

// The default readings give a power of 34 in the resolution cases, which is neither their mean
// (32.5) nor their maximum (35).
SurgeNote note(double when, double lasted, std::vector<double> early = {30, 31, 32, 33, 34, 35}) {
    SurgeNote n;
    n.date = at(when);
    n.lasted = lasted;
    n.early = std::move(early);
    return n;
}

WorkloadSample sample(double when, std::string activity, double hour = 10) {
    WorkloadSample s;
    s.features.activity = std::move(activity);
    s.features.hour = hour;
    s.date = at(when);
    return s;
}

TEST(PatternStateTest, CountsMeaningfulEpisodesAsActivitiesAreNoted) {
    PatternState state;
    state.noteActivity("front:Code", at(0), 10.5);
    state.noteActivity("front:Code", at(900), 11.9);   // same block, 900 s later
    state.noteActivity("front:Code", at(1801), 11.9);  // more than 900 s
    state.noteActivity("front:Mail", at(1802), 11.9);  // another activity
    state.noteActivity("front:Mail", at(1803), 12);    // another block
    // Four episodes: the first note, the one 901 s after its predecessor, the change to Mail and
    // the change of block. Hours 10.5 and 11.9 share block 3, and hour 12 opens block 4, so a
    // block spans three hours. lastNoted moves on to the latest note.
    EXPECT_EQ(state.meaningfulSeen, 4);
    EXPECT_EQ(state.lastNoted, (PatternState::Noted{"front:Mail", 4, at(1803)}));
}

TEST(PatternStateTest, ResolvesPredictionsAgainstTheJumps) {
    struct Case {
        const char* name;
        std::vector<double> jumps;     // s after the prediction
        std::vector<SurgeNote> notes;
        double age;                    // s from the prediction to the resolution
        std::optional<bool> onset;     // none: still open
        std::optional<double> lead;
        std::optional<double> power;
    };
    // A jump counts when it comes after the prediction and at most 300 s later, and its note
    // lasted at least 90 s. The note must lie less than a second from the jump: 100.5 matches 100,
    // 101 does not. Nothing is settled before 440 s. A jump without a matching note keeps the
    // prediction open until 1380 s, when it is closed as no onset. Of several jumps the first
    // sustained one gives the lead: the one at 50 s lasted 30 s and is passed over for the one at
    // 100 s.
    const std::vector<Case> cases{
        {"a jump at the end of the horizon", {300}, {note(300, 200)}, 440, true, 300, 34},
        {"439 s is too early", {300}, {note(300, 200)}, 439, std::nullopt, {}, {}},
        {"a jump past the horizon", {300.5}, {note(300.5, 200)}, 440, false, {}, {}},
        {"a jump at the prediction itself", {0}, {note(0, 200)}, 440, false, {}, {}},
        {"89 s is no onset", {100}, {note(100, 89)}, 440, false, {}, {}},
        {"90 s is", {100}, {note(100.5, 90, {30, 31})}, 440, true, 100, 31},
        {"no early readings", {100}, {note(100, 90, {})}, 440, true, 100, std::nullopt},
        {"the first sustained of two", {50, 100}, {note(50, 30), note(100, 95)}, 440, true, 100, 34},
        {"a jump still followed", {100}, {}, 1379, std::nullopt, {}, {}},
        {"a jump that never got a note", {100}, {}, 1380, false, {}, {}},
        {"a note that matches only within a second", {100}, {note(101, 200)}, 1380, false, {}, {}},
    };
    for (const Case& c : cases) {
        PatternState state;
        state.record(prediction(0));
        std::vector<Date> jumps;
        for (const double j : c.jumps) jumps.push_back(at(j));
        state.resolvePredictions(c.notes, jumps, at(c.age));
        const auto& p = state.log[0];
        // An open prediction has no value in resolved, not false, so the two optionals are
        // compared whole.
        EXPECT_EQ(p.resolved, c.onset ? std::optional(true) : std::nullopt) << c.name;
        EXPECT_EQ(p.onset, c.onset) << c.name;
        EXPECT_EQ(p.actualLead, c.lead) << c.name;
        EXPECT_EQ(p.actualPower, c.power) << c.name;
        // How long the surge lasted is filled in only for an onset.
        EXPECT_EQ(p.lasted.has_value(), c.onset.value_or(false)) << c.name;
    }
}

TEST(PatternStateTest, TheLogKeepsTheNewest2000) {
    PatternState state;
    for (int i = 0; i < 2001; ++i) state.record(prediction(i));
    ASSERT_EQ(state.log.size(), 2000u);
    // Entries 0 to 2000 went in, so exactly one, the oldest, has been pushed out.
    EXPECT_EQ(state.log.front().date, at(1));
    EXPECT_EQ(state.log.back().date, at(2000));
}

TEST(PatternStateTest, ScoresOnlyTheCurrentModelsResolvedPredictions) {
    PatternState state;
    state.model = modelTrainedAt(at(100));
    state.record(scored(at(50), 0.9, 0.1));  // an earlier model
    state.record(prediction(10, at(100)));   // unresolved
    // Neither entry counts: one is resolved but names another model, the other names the current
    // model but is still open. The answer is then no scores at all, not zeros.
    EXPECT_FALSE(state.recentScores(200));
    state.record(scored(at(100), 0.5, 0.2));
    state.record(scored(at(100), 0.3, 0.2));
    // With y = 0 the squared errors are 0.25 and 0.09, mean 0.17. A limit of 1 takes only the
    // entry recorded last, 0.09. The baseline gives 0.2² = 0.04 both times.
    for (const auto& [n, m, count] : std::vector<std::tuple<std::size_t, double, int>>{{200, 0.17, 2}, {1, 0.09, 1}}) {
        const auto scores = state.recentScores(n);
        ASSERT_TRUE(scores);
        EXPECT_NEAR(scores->model, m, 1e-12);
        EXPECT_NEAR(scores->baseline, 0.04, 1e-12);
        EXPECT_EQ(scores->count, count);
    }
}

TEST(PatternStateTest, TheLifecycleFollowsTheLiveScores) {
    using L = PatternLifecycle;
    // m and b are the mean squared errors wanted for model and baseline; lower is better. fellBack
    // marks the rows in which the previous model must take over.
    struct Case {
        const char* name;
        L from;
        int count;
        double m, b;
        std::optional<double> benefit; // the model's thermal benefit, measured over `origins`
        bool previous;
        L to;
        bool fellBack = false;
        int origins = 20;
    };
    // Below 50 scored predictions nothing moves. A validating model qualifies when it beats the
    // baseline and its benefit reaches 0.03 over at least 20 origins. It drops to observing when
    // more than 5 % worse: against a baseline of 0.1 the limit is 0.105, so 0.104 stays and 0.106
    // falls. A model in use is held to more: merely equalling the baseline costs it its place, to
    // the previous model if there is one, otherwise to observing.
    const std::vector<Case> cases{
        {"49 scored change nothing", L::validating, 49, 0.01, 0.2, 0.03, false, L::validating},
        {"proven with thermal benefit", L::validating, 50, 0.01, 0.2, 0.03, false, L::qualified},
        {"proven, benefit just above the gate", L::validating, 50, 0.01, 0.2, 0.031, false, L::qualified},
        {"better, benefit just below the gate", L::validating, 50, 0.01, 0.2, 0.029, false, L::validating},
        {"better, no benefit", L::validating, 50, 0.01, 0.2, 0.0, false, L::validating},
        {"better, benefit unknown", L::validating, 50, 0.01, 0.2, std::nullopt, false, L::validating},
        {"benefit from too few origins", L::validating, 50, 0.01, 0.2, 0.2, false, L::validating, false, 19},
        {"benefit but not better", L::validating, 50, 0.1, 0.1, 0.2, false, L::validating},
        {"worse, within 5 %", L::validating, 50, 0.104, 0.1, std::nullopt, false, L::validating},
        {"5 % worse", L::validating, 50, 0.106, 0.1, std::nullopt, false, L::observeOnly},
        {"active, equal, with a previous", L::active, 50, 0.1, 0.1, 0.03, true, L::validating, true},
        {"qualified, equal, none before", L::qualified, 50, 0.1, 0.1, 0.03, false, L::observeOnly},
        {"active and better", L::active, 200, 0.05, 0.1, 0.03, true, L::active},
        {"observing stays", L::observeOnly, 200, 0.01, 0.1, 0.03, false, L::observeOnly},
    };
    for (const Case& c : cases) {
        PatternState state;
        state.model = modelTrainedAt(at(100));
        state.model->report.thermalBenefit = c.benefit;
        state.model->report.thermalOrigins = c.benefit ? c.origins : 0;
        if (c.previous) state.previous = modelTrainedAt(at(10));
        state.lifecycle = c.from;
        // The square roots undo the squaring in the score. Rows with equal m and b give both sides
        // the same number, so rounding cannot tip the comparison.
        for (int i = 0; i < c.count; ++i) state.record(scored(at(100), std::sqrt(c.m), std::sqrt(c.b)));
        state.updateLifecycle();
        EXPECT_EQ(state.lifecycle, c.to) << c.name;
        if (c.fellBack) {
            // The previous model moves into the current place and leaves its own empty, so the
            // same fallback cannot happen twice.
            EXPECT_EQ(state.model->report.trained, at(10)) << c.name;
            EXPECT_FALSE(state.previous) << c.name;
        }
    }
}

TEST(PatternStateTest, RetrainsWhenThereIsReasonAndTheBackOffHasPassed) {
    PatternState fresh;
    EXPECT_EQ(fresh.retrainReason({}, at(0)), "first");
    // An attempt without a candidate still sets lastAttempt, and the waiting time below is counted
    // from it.
    fresh.adopt(std::nullopt, {}, at(0));
    EXPECT_EQ(fresh.lifecycle, PatternLifecycle::collecting);
    EXPECT_EQ(fresh.failures, 0) << "training that gave nothing is no failure";
    fresh.meaningfulSeen = 300;
    // Without failures the wait is 72000 s, or 20 hours, and 300 new episodes are enough evidence.
    EXPECT_FALSE(fresh.retrainReason({}, at(71999)));
    EXPECT_EQ(fresh.retrainReason({}, at(72000)), "new evidence");

    PatternState state;
    state.model = modelTrainedAt(at(0));
    state.lastAttempt = at(0);
    // Both demands grow with the failures but stop at 16 times: 16 × 72000 = 1152000 s and 16 ×
    // 300 = 4800 episodes. Doubling without a limit would give 128 times after 7 failures.
    state.failures = 7;
    state.meaningfulSeen = 4800;
    EXPECT_FALSE(state.retrainReason({}, at(1151999)));
    EXPECT_EQ(state.retrainReason({}, at(1152000)), "new evidence");
    state.meaningfulSeen = 4799;
    EXPECT_FALSE(state.retrainReason({}, at(1152000)));
    EXPECT_FALSE(state.retrainReason({}, at(-1))) << "a clock set back";

    state.failures = 0;
    // With no new episodes the evidence rule is silent, so the reasons below are tested on their
    // own.
    state.meaningfulSeen = 0;
    std::vector<WorkloadSample> samples;
    for (int i = 0; i < 20; ++i) samples.push_back(sample(i, "front:Code"));
    // An activity is a new pattern once it has 20 samples and had fewer at the last training. With
    // 20 already counted then, the same samples give no reason.
    state.trainedCounts = {{"front:Code", 19}};
    EXPECT_EQ(state.retrainReason(samples, at(72000)), "new pattern");
    state.trainedCounts = {{"front:Code", 20}};
    EXPECT_FALSE(state.retrainReason(samples, at(72000)));

    // A model that lost its edge: live skill below the trained skill by more than 0.1.
    for (int i = 0; i < 100; ++i) state.record(scored(at(0), 0.3, 0.3 * std::sqrt(1.25)));
    // The live scores are 0.09 for the model and 0.09 × 1.25 = 0.1125 for the baseline, so the
    // live skill is 1 − 0.09 / 0.1125 = 0.2. A trained skill of 0.29 is 0.09 above it and
    // tolerated; 0.31 is 0.11 above it.
    state.model->report.skill = 0.29;
    EXPECT_FALSE(state.retrainReason(samples, at(72000))) << "live skill 0.2, trained 0.29";
    state.model->report.skill = 0.31;
    EXPECT_EQ(state.retrainReason(samples, at(72000)), "deterioration");
}

TEST(PatternStateTest, NoticesWhenUsageChanged) {
    PatternState state;
    state.model = modelTrainedAt(at(0));
    state.lastAttempt = at(0);
    state.trainedMix = {{"front:Code", 0.7}, {"front:Mail", 0.3}};
    // All three activities were already common at training, so the new-pattern rule cannot answer
    // first.
    state.trainedCounts = {{"front:Code", 100}, {"front:Mail", 100}, {"front:Safari", 100}};
    const Date now = at(30 * 86400);
    std::vector<WorkloadSample> samples;
    // These lie one second outside the seven-day window. If they counted, there would be 299
    // recent samples and the check for too few would fail.
    for (int i = 0; i < 100; ++i) samples.push_back(sample(now.secondsSince(start) - 604800 - 1, "front:Code"));
    for (int i = 0; i < 120; ++i) samples.push_back(sample(now.secondsSince(start) - 3600, "front:Mail"));
    for (int i = 0; i < 79; ++i) samples.push_back(sample(now.secondsSince(start) - 3600, "front:Safari"));
    EXPECT_FALSE(state.retrainReason(samples, now)) << "199 recent samples";
    // Exactly 604800 s old still counts and makes 200 recent samples: 120 Mail (0.6), 80 Safari
    // (0.4) and no Code.
    samples.push_back(sample(now.secondsSince(start) - 604800, "front:Safari"));
    EXPECT_EQ(state.retrainReason(samples, now), "usage changed"); // shift (0.7 + 0.3 + 0.4) / 2 = 0.7
}

TEST(PatternStateTest, AdoptsByTheLifecycleRules) {
    using L = PatternLifecycle;
    enum Candidate { none, poor, qualifying };
    struct Row {
        Candidate candidate;
        bool current;
        bool better;
        L from;
        L to;
        bool installed;
        int failures;
        bool keptPrevious = false;
    };
    // A candidate that qualifies is installed unless an equally good model is in use, and then
    // starts out validating. A poor one is installed only to be observed, and not while a model is
    // validating or active. A refused candidate adds a failure, an installed one clears them, and
    // a missing one leaves the count alone. The replaced model is kept as previous only in the row
    // where it was active.
    const std::vector<Row> rows{
        {none, false, false, L::observeOnly, L::collecting, false, 2},
        {none, true, false, L::active, L::active, false, 2},
        {qualifying, false, false, L::collecting, L::validating, true, 0},
        {poor, false, false, L::validating, L::validating, false, 3},
        {poor, false, false, L::collecting, L::observeOnly, true, 0},
        {qualifying, true, true, L::active, L::validating, true, 0, true},
        {qualifying, true, false, L::qualified, L::qualified, false, 3},
        {qualifying, true, false, L::observeOnly, L::validating, true, 0},
        {poor, true, true, L::validating, L::validating, false, 3},
        {poor, true, true, L::reducedFrequency, L::observeOnly, true, 0},
        {poor, true, false, L::active, L::active, false, 3},
        {poor, true, false, L::observeOnly, L::reducedFrequency, false, 3},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        PatternState state;
        // Starting at 2 shows all three outcomes: reset to 0, left at 2 or raised to 3.
        state.failures = 2;
        state.lifecycle = row.from;
        if (row.current) state.model = modelTrainedAt(at(10), 0.3);
        std::optional<PatternModel> candidate;
        if (row.candidate != none)
            candidate = modelTrainedAt(at(20), row.better ? 0.32 : 0.305, row.candidate == qualifying);
        state.adopt(candidate, {sample(0, "front:Code"), sample(1, "front:Mail")}, at(1000));

        EXPECT_EQ(state.lifecycle, row.to) << "row " << i;
        EXPECT_EQ(state.model && state.model->report.trained == at(20), row.installed) << "row " << i;
        EXPECT_EQ(state.failures, row.failures) << "row " << i;
        EXPECT_EQ(state.previous.has_value(), row.keptPrevious) << "row " << i;
        // The attempt and the evidence it saw are recorded even when nothing is installed;
        // otherwise the same samples would prompt another attempt at once.
        EXPECT_EQ(state.lastAttempt, at(1000)) << "row " << i;
        EXPECT_EQ(state.trainedNotes, 2) << "row " << i;
        EXPECT_EQ(state.trainedCounts, (std::map<std::string, int>{{"front:Code", 1}, {"front:Mail", 1}}));
    }

    // The first failure in a row observes; the incumbent's Brier score decides "better" when it is known.
    PatternState state;
    state.model = modelTrainedAt(at(10), 0.3);
    state.lifecycle = L::collecting;
    auto candidate = modelTrainedAt(at(20), 0.9, false);
    // By trained skill, 0.9 against 0.3, the candidate would win clearly. The Brier scores give an
    // improvement of only 1 − 0.0981 / 0.1 = 0.019, less than the 0.02 that counted as better in
    // the table.
    candidate.report.brier = 0.0981;
    candidate.report.incumbentBrier = 0.1;
    state.adopt(candidate, {}, at(1000));
    EXPECT_EQ(state.failures, 1);
    EXPECT_EQ(state.lifecycle, L::observeOnly);
}

class PatternStateFileTest : public ::testing::Test {
protected:
    testing::TemporaryDirectory folder;

    // Saves a complete state, checks that loading returns an equal one, and hands back the JSON
    // for a test to damage. The three log entries are dated before the loading time of 1000 s, so
    // none is dropped until a test changes it.
    json::Json stored() {
        PatternState state;
        state.model = modelTrainedAt(at(10));
        state.lifecycle = PatternLifecycle::validating;
        state.meaningfulSeen = 12;
        state.lastNoted = PatternState::Noted{"front:Code", 3, at(5)};
        state.record(prediction(100, at(10)));
        state.record(prediction(200, at(10)));
        state.record(prediction(300, at(10)));
        EXPECT_TRUE(state.save(folder.path()));
        EXPECT_EQ(PatternState::load(folder.path(), at(1000)), state);
        return json::parse(*readFile(folder.path() / "pattern.json"));
    }
    // Overwrites the stored file and loads it at the same time as stored() does, so any difference
    // comes from the edit.
    PatternState reload(const json::Json& file) {
        writeFileAtomically(folder.path() / "pattern.json", file.dump());
        return PatternState::load(folder.path(), at(1000));
    }
};

TEST_F(PatternStateFileTest, FreshWhenMissingOrIncomplete) {
    EXPECT_EQ(PatternState::load(folder.path(), at(0)), PatternState{});
    auto file = stored();
    // Without any one of these keys the whole file is given up for a fresh state, with no partly
    // filled one in between.
    for (const char* key : {"lifecycle", "failures", "lastAttempt", "trainedMix", "log"}) {
        auto damaged = file;
        damaged.erase(key);
        EXPECT_EQ(reload(damaged), PatternState{}) << key;
    }
    // An unknown lifecycle name is treated like a missing one.
    file["lifecycle"] = "dormant";
    EXPECT_EQ(reload(file), PatternState{});
}

// An entry dated a little ahead was logged before the clock was set back and is kept; one dated further ahead
// than any such correction is dropped.
TEST_F(PatternStateFileTest, OneBadOrFarFutureEntryCostsOnlyItself) {
    auto file = stored();
    file["log"][0].erase("probability");
    file["log"][1]["date"] = at(1000 + 40 * 86400).secondsSinceReference;
    file["log"][2]["date"] = at(1001).secondsSinceReference;
    const auto state = reload(file);
    // The entry without a probability and the one 40 days ahead are gone; the one a second ahead
    // remains. The rest of the state is untouched, unlike with a missing top-level key.
    ASSERT_EQ(state.log.size(), 1u);
    EXPECT_EQ(state.log[0].date, at(1001));
    EXPECT_EQ(state.meaningfulSeen, 12);
}

TEST_F(PatternStateFileTest, LeadsOutOfRangeAreClamped) {
    auto file = stored();
    file["log"][0]["lead"] = 1e300;
    file["log"][1]["lead"] = -20;
    file["log"][2]["lead"] = 86400;
    file["model"]["typicalLead"] = -1e300;
    const auto state = reload(file);
    ASSERT_EQ(state.log.size(), 3u);
    // Leads are held to 0 to 300 s, the same horizon in which a jump can count as an onset. The
    // entries and the model are kept with the corrected value, not dropped.
    EXPECT_EQ(state.log[0].lead, 300);
    EXPECT_EQ(state.log[1].lead, 0);
    EXPECT_EQ(state.log[2].lead, 300);
    EXPECT_EQ(state.model->typicalLead, 0);
}

TEST_F(PatternStateFileTest, AMalformedModelIsRejected) {
    auto file = stored();
    // 14 weights no longer fit the 15 columns of the design row, so the model is refused.
    file["model"]["weights"].erase(0);
    auto state = reload(file);
    EXPECT_FALSE(state.model);
    // With neither a current nor a previous model the lifecycle returns to collecting, while the
    // log is kept.
    EXPECT_EQ(state.lifecycle, PatternLifecycle::collecting);
    EXPECT_EQ(state.log.size(), 3u);

    file = stored();
    // The copy is taken before the damage, so previous is sound when the current model's zero
    // scale gets it refused.
    file["previous"] = file["model"];
    file["model"]["scale"][0] = 0;
    state = reload(file);
    ASSERT_TRUE(state.model) << "the proven model before it takes over";
    EXPECT_FALSE(state.previous);
    // The promoted model has to prove itself again on live predictions.
    EXPECT_EQ(state.lifecycle, PatternLifecycle::validating);
}

} // namespace
} // namespace aerlo
