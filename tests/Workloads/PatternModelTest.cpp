/*
 * Checks how a pattern model is computed, trained, judged and stored, on synthetic sessions whose
 * onsets are known in advance. The smaller tests fill a model by hand so that one formula can be
 * compared with worked numbers. The larger ones send generated examples through train, which
 * splits the sessions by time, learns from the older ones and fills the report that qualifies()
 * reads. Examples and random draws are fixed, so many results are compared exactly. Expected
 * counts follow from the generator's session shape and shift when it changes.
 */
#include "Workloads/PatternModel.h"
#include "Workloads/SplitMix64.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace aerlo {
namespace {

const Date start = Date::fromUnix(1704067200.0);

// `sessions` sessions of `length` moments each, alternating between two activities; `onset(session, k)` says
// which moments precede a jump (each its own, 100 s ahead). Feature 8 is the moment's place in its session.
std::vector<PatternExample> sessions(int count, int length, const std::function<bool(int, int)>& onset) {
    std::vector<PatternExample> examples;
    for (int s = 0; s < count; ++s)
        for (int k = 0; k < length; ++k) {
            PatternExample e;
            // Moments lie 200 s apart with no gap between sessions: at 10 per session, session 1
            // opens at 2000 s. A jump 100 s ahead falls midway to the next moment, so no two
            // moments share one.
            e.date = start.addingSeconds(double(s * length + k) * 200);
            e.session = s;
            e.activity = s % 2 ? "front:Mail" : "front:Code";
            e.features.assign(13, 0);
            // All features but number 8 are constant, so only the place in the session and the
            // activity can tell onsets apart. Training must still give constant columns a non-zero
            // scale, since isWellFormed refuses a zero.
            e.features[1] = 1;
            e.features[8] = k;
            e.onset = onset(s, k);
            if (e.onset) {
                e.lead = 100;
                e.power = 40;
                e.onsetDate = e.date.addingSeconds(100);
            }
            examples.push_back(e);
        }
    return examples;
}

// Editing sessions end in a build; mail never does.
bool editThenBuild(int s, int k) { return s % 2 == 0 && k >= 7; }

// A report that passes the gate, as the base for single changes. distinctOnsets stays unset, so
// the gate counts the 40 plain onsets, and an unset worstContextSkill does not block.
PatternModel::Report goodReport() {
    PatternModel::Report r;
    r.onsets = 40;
    r.skill = 0.3;
    r.skillLow = 0.1;
    r.calibrationError = 0.05;
    r.precision = 0.7;
    r.recall = 0.5;
    r.falsePositiveRate = 0.05;
    r.lead = 120;
    return r;
}

TEST(PatternModelTest, TheLogisticSaturatesShortOfZeroAndOne) {
    PatternModel m;
    m.mean.assign(13, 0);
    m.scale.assign(13, 1);
    m.globalRate = 0.5; // a logit of 0
    for (const auto& [z, p] : std::vector<std::pair<double, double>>{
             {-1000, 9.357622968839299e-14}, {-30, 9.357622968839299e-14}, {1000, 0.9999999999999065}, {0, 0.5}}) {
        // The 15 weights are the intercept, 13 features and the base-rate logit; an empty activity
        // list adds no column. With the features at 0 the intercept is the whole logit. It is
        // limited to ±30, which is why −1000 and −30 give the same probability.
        m.weights.assign(15, 0);
        m.weights[0] = z;
        EXPECT_EQ(m.probability(std::vector<double>(13, 0), "front:Code"), p) << z;
    }
}

// Predicted and observed onsets are summed per tenth of probability before they are compared: four moments
// at 0.25 with two onsets and six at 0.85 with three give (|1.0 − 2| + |5.1 − 3|) / 10.
TEST(PatternModelTest, CalibrationErrorComparesSumsPerTenth) {
    PatternModel m;
    m.mean.assign(13, 0);
    m.scale.assign(13, 1);
    m.globalRate = 0.5;
    m.weights.assign(15, 0);
    m.weights[1] = 1; // the probability is the logistic of the first feature
    std::vector<PatternExample> examples;
    const auto add = [&](double p, bool onset) {
        std::vector<double> features(13, 0);
        // The inverse of the logistic, so the model returns exactly the wanted p up to rounding:
        // 0.25 becomes ln(1/3), about −1.099.
        features[0] = std::log(p / (1 - p));
        examples.push_back({.activity = "front:Code", .features = features, .onset = onset});
    };
    for (int i = 0; i < 4; ++i) add(0.25, i < 2);
    for (int i = 0; i < 6; ++i) add(0.85, i < 3);
    EXPECT_NEAR(PatternModel::calibrationError(examples, m), 0.31, 1e-9);
    // No examples means an error of 0, not a division by zero.
    EXPECT_EQ(PatternModel::calibrationError({}, m), 0);
}

TEST(PatternModelTest, DesignRowOfAnUnknownActivity) {
    PatternModel m;
    m.mean.assign(13, 1);
    m.scale.assign(13, 2);
    m.activities = {"front:Code"};
    m.activityRate = {{"front:Code", 0.2}};
    m.globalRate = 0.00001; // clamped to 0.0001
    const auto known = m.designRow(std::vector<double>(13, 3), "front:Code");
    const auto unknown = m.designRow(std::vector<double>(13, 3), "front:Mail");
    // One intercept, 13 standardised features, one column for the single known activity and the
    // rate's logit make 16. A feature of 3 with mean 1 and scale 2 becomes (3 − 1) / 2 = 1.
    ASSERT_EQ(known.size(), 16u);
    EXPECT_EQ(known[1], 1);
    EXPECT_EQ(known[14], 1);
    EXPECT_DOUBLE_EQ(known[15], std::log(0.2 / 0.8));
    // An activity the model has not met leaves the indicator at 0 and takes the global rate in
    // place of its own.
    EXPECT_EQ(unknown[14], 0);
    EXPECT_DOUBLE_EQ(unknown[15], std::log(0.0001 / 0.9999));
}

TEST(PatternModelTest, SplitsTheSessionsInTimeOrder) {
    for (const auto& [count, sizes] : std::vector<std::pair<int, std::array<std::size_t, 3>>>{
             {20, {12, 4, 4}}, {25, {15, 5, 5}}, {3, {1, 1, 1}}}) {
        // With two moments per session, size / 2 counts sessions. The shares are about 60, 20 and
        // 20 %: 25 sessions split into 15, 5 and 5, and 3 still leave one for each part.
        const auto parts = PatternModel::splitBySession(sessions(count, 2, editThenBuild));
        EXPECT_EQ(parts[0].size() / 2, sizes[0]) << count;
        EXPECT_EQ(parts[1].size() / 2, sizes[1]) << count;
        EXPECT_EQ(parts[2].size() / 2, sizes[2]) << count;
        EXPECT_EQ(parts[2].back().session, count - 1) << "the newest sessions score";
    }
}

TEST(PatternModelTest, RefusesTooLittleEvidence) {
    const auto none = [](const PatternModel&, const std::vector<PatternExample>&) { return std::pair{0.0, 0}; };
    // 20 of the 40 sessions are editing ones with 3 onsets each, 60 in all, which the loop below
    // cuts down.
    auto examples = sessions(40, 10, editThenBuild);
    // 30 onsets over 29 distinct jumps.
    auto shared = examples;
    int onsets = 0;
    for (auto& e : shared) {
        if (!e.onset) continue;
        // The counter runs over the original onsets, so those after the 30th are cleared together
        // with the fields that belong to an onset. The 29th and 30th then share one date, leaving
        // 28 + 1 distinct jumps.
        if (++onsets > 30) e.onset = false, e.lead.reset(), e.power.reset(), e.onsetDate.reset();
        else if (onsets == 30) e.onsetDate = start;
        else if (onsets == 29) e.onsetDate = start;
    }
    EXPECT_THROW(PatternModel::train(shared, std::nullopt, none, start), PatternModel::NotEnough);
    // 19 sessions hold 10 editing ones and so 30 distinct jumps, one more than in the refused case
    // above; here the sessions are too few.
    EXPECT_THROW(PatternModel::train(sessions(19, 10, editThenBuild), std::nullopt, none, start),
                 PatternModel::NotEnough);
    EXPECT_NO_THROW(PatternModel::train(examples, std::nullopt, none, start));
    EXPECT_FALSE(PatternModel::fit(sessions(4, 12, editThenBuild), 1.0)) << "48 examples";
    EXPECT_FALSE(PatternModel::fit(sessions(10, 10, [](int, int) { return false; }), 1.0)) << "no onset";
}

TEST(PatternModelTest, LearnsARoutineAndJudgesItOnTheNewestSessions) {
    const auto examples = sessions(60, 10, editThenBuild);
    const auto model = PatternModel::train(examples, std::nullopt, nullptr, start.addingSeconds(1e6));
    const auto& r = model.report;
    const auto test = PatternModel::splitBySession(examples)[2];
    double share = 0;
    // The newest 12 of 60 sessions form the test part: 120 moments, 18 of them onsets, a share of
    // 0.15. Predicting 0 everywhere costs 1 per missed onset, so its Brier score equals that
    // share.
    for (const auto& e : test) share += e.onset ? 1.0 / double(test.size()) : 0;

    EXPECT_EQ(r.trained, start.addingSeconds(1e6));
    EXPECT_EQ(r.examples, 600);
    EXPECT_EQ(r.onsets, 90);
    EXPECT_EQ(r.distinctOnsets, 90);
    EXPECT_DOUBLE_EQ(r.baselines.at("none"), share) << "the none baseline misses every onset";
    ASSERT_EQ(r.baselines.size(), 5u);
    EXPECT_EQ(r.baseline, "app");
    EXPECT_EQ(model.baselineKind, "app");
    EXPECT_GT(r.skill, 0.5);
    EXPECT_LE(r.skillLow, r.skill);
    EXPECT_GT(r.skillLow, 0);
    EXPECT_GE(r.precision, 0.9);
    EXPECT_GE(r.recall, 0.9);
    // Each jump is 100 s ahead of its moment, so the lead is 100 whichever alerts it is taken
    // from.
    EXPECT_EQ(r.lead, 100);
    EXPECT_EQ(r.contexts, 2);
    EXPECT_FALSE(r.incumbentBrier);
    EXPECT_EQ(model.activities, (std::vector<std::string>{"front:Code", "front:Mail"}));
    EXPECT_EQ(model.typicalLead, 100);
    EXPECT_EQ(model.globalPower, 40);
    EXPECT_TRUE(r.qualifies());
    EXPECT_TRUE(model.isWellFormed());

    // The same data give the same numbers, bootstrap included.
    EXPECT_EQ(PatternModel::train(examples, std::nullopt, nullptr, start.addingSeconds(1e6)), model);
    // The model in use is scored on the same test sessions.
    const auto next = PatternModel::train(examples, model, nullptr, start.addingSeconds(2e6));
    EXPECT_EQ(next.report.incumbentBrier, model.brier(test));

    const auto text = json::encode(model);
    // An unset optional is left out of the JSON, and decoding must accept its absence and restore
    // every number exactly.
    EXPECT_EQ(text.find("incumbentBrier"), std::string::npos);
    EXPECT_EQ(json::decode<PatternModel>(text), model);
}

TEST(PatternModelTest, StructurelessOnsetsDoNotQualify) {
    std::mt19937_64 random(7);
    // The generator asks once per moment, in order, so the seed fixes all 600 draws. About one
    // moment in five is an onset, unrelated to activity or place.
    const auto examples = sessions(60, 10, [&](int, int) { return random() % 5 == 0; });
    const auto model = PatternModel::train(examples, std::nullopt, nullptr, start);
    EXPECT_LT(model.report.skill, 0.1);
    EXPECT_LT(model.report.skillLow, model.report.skill) << "resampled sessions spread below the point skill";
    EXPECT_FALSE(model.report.qualifies());
}

TEST(PatternModelTest, TheThermalCheckRunsOnlyForAQualifyingModel) {
    int calls = 0;
    std::size_t handed = 0;
    const auto check = [&](const PatternModel&, const std::vector<PatternExample>& test) {
        ++calls;
        handed = test.size();
        return std::pair{0.07, 25};
    };
    const auto good = PatternModel::train(sessions(60, 10, editThenBuild), std::nullopt, check, start);
    EXPECT_EQ(calls, 1);
    // 12 test sessions of 10 moments; the check does not see the sessions the model was trained
    // on.
    EXPECT_EQ(handed, 120u) << "the test sessions";
    EXPECT_EQ(good.report.thermalBenefit, 0.07);
    EXPECT_EQ(good.report.thermalOrigins, 25);

    std::mt19937_64 random(3);
    const auto poor =
        PatternModel::train(sessions(60, 10, [&](int, int) { return random() % 5 == 0; }), std::nullopt, check, start);
    // The count stays at 1 because the second model fails the gate first, which leaves its benefit
    // unset instead of 0.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(poor.report.thermalBenefit);
    EXPECT_EQ(poor.report.thermalOrigins, 0);
}

TEST(PatternModelTest, ThresholdTiesKeepTheLowest) {
    // No onset among the choosing sessions (12 to 15 of 20): every candidate scores 0.
    const auto examples = sessions(20, 10, [](int s, int k) { return (s < 12 || s >= 16) && k >= 4; });
    // The 16 sessions with onsets supply 96 of them, enough for training, while the choosing part
    // has none to find.
    const auto model = PatternModel::train(examples, std::nullopt, nullptr, start);
    EXPECT_EQ(model.report.threshold, 0.10);
}

TEST(PatternModelTest, TheGate) {
    using R = PatternModel::Report;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One change per case, except where both onset counts matter. Calibration error and false
    // positives may equal 0.1, but worst-context skill must lie above −0.25 and skillLow above 0.
    // distinctOnsets, when set, replaces onsets: 29 onsets with 30 distinct pass, 40 with 29
    // distinct do not. NaN must fail, so the comparisons have to ask for a good value and not
    // exclude a bad one.
    const std::vector<std::pair<std::function<void(R&)>, bool>> cases{
        {[](R&) {}, true},
        {[](R& r) { r.calibrationError = 0.1; }, true},
        {[](R& r) { r.calibrationError = 0.1000001; }, false},
        {[](R& r) { r.falsePositiveRate = 0.1; }, true},
        {[](R& r) { r.worstContextSkill = -0.25; }, false},
        {[](R& r) { r.worstContextSkill = -0.2499; }, true},
        {[](R& r) { r.lead.reset(); }, false},
        {[](R& r) { r.lead = 59.9; }, false},
        {[](R& r) { r.skill = 0.0999; }, false},
        {[](R& r) { r.skillLow = 0; }, false},
        {[](R& r) { r.precision = 0.49; }, false},
        {[](R& r) { r.recall = 0.24; }, false},
        {[](R& r) { r.onsets = 29; }, false},
        {[](R& r) { r.onsets = 29, r.distinctOnsets = 30; }, true},
        {[](R& r) { r.distinctOnsets = 29; }, false},
        {[nan](R& r) { r.skill = nan; }, false},
        {[nan](R& r) { r.calibrationError = nan; }, false},
        {[nan](R& r) { r.worstContextSkill = nan; }, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        R r = goodReport();
        cases[i].first(r);
        EXPECT_EQ(r.qualifies(), cases[i].second) << "case " << i;
    }
    EXPECT_FALSE(R{}.qualifies()) << "the empty report";
}

TEST(PatternModelTest, SplitMix64) {
    // The known reference outputs for seed 0. Each call advances the state, so the order of the
    // three checks matters.
    SplitMix64 random(0);
    EXPECT_EQ(random.next(), 0xe220a8397b1dcdafULL);
    EXPECT_EQ(random.next(), 0x6e789e6aa1b965f4ULL);
    EXPECT_EQ(random.next(), 0x06c45d188009454fULL);
}

TEST(PatternModelTest, AMalformedModelIsNotWellFormed) {
    const auto good = PatternModel::train(sessions(60, 10, editThenBuild), std::nullopt, nullptr, start);
    // Two activities make 17 weights, so dropping one breaks the match with the design row. A zero
    // scale would divide by zero, and a rate of 1.5 is no probability.
    const std::vector<std::function<void(PatternModel&)>> breaks{
        [](PatternModel& m) { m.weights.pop_back(); },
        [](PatternModel& m) { m.mean.resize(12); },
        [](PatternModel& m) { m.scale[3] = 0; },
        [](PatternModel& m) { m.activityRate["x"] = 1.5; },
        [](PatternModel& m) { m.baselineKind = "weather"; },
        [](PatternModel& m) { m.weights[2] = std::numeric_limits<double>::infinity(); },
        [](PatternModel& m) { m.globalRate = 0; },
    };
    for (std::size_t i = 0; i < breaks.size(); ++i) {
        // A fresh copy for each case, so a refusal comes from that one change.
        PatternModel m = good;
        breaks[i](m);
        EXPECT_FALSE(m.isWellFormed()) << "case " << i;
    }
}

} // namespace
} // namespace aerlo
