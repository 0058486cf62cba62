// The Advanced Diagnostics page's checklist, thermal model lines and technical details, as tables over the
// records the model holds.

#include "Support/ScopedEnvironment.h"
#include "Views/Insights/PlusDiagnosticsPage.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

using Page = PlusDiagnosticsPage;
using Channel = ThermalManifest::Channel;
using State = ThermalManifest::State;

class PlusDiagnosticsPageTest : public ::testing::Test {
    testing::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
};

// Flattens a requirement into one string so that a single comparison covers title, value, done
// flag and bar. No " bar" part means the progress is unset, which differs from a bar of 0.00. The
// bar is cut to four characters, not rounded: 2.5 / 3 prints as 0.833333 and becomes "0.83".
std::string row(const Page::Requirement& r) {
    std::string text = r.title.toStdString() + " = " + r.value.toStdString() + (r.done ? " done" : "");
    if (r.progress) text += " bar " + std::to_string(*r.progress).substr(0, 4);
    return text;
}
// Keeps the checklist's order, which the tests rely on when they index it: 0 recordings, 1
// temperature changes, 2 predictions, 3 live checks. Those positions hold only while the
// "Anticipate Workloads on" row is absent, since it goes in front and moves the others down.
std::vector<std::string> rows(const Page::Inputs& in) {
    std::vector<std::string> texts;
    for (const auto& r : Page::requirements(in)) texts.push_back(row(r));
    return texts;
}

// Events and sessions stay unset unless given. An unset count is not the same as zero: horizonLine
// then takes the counts from the channel's own event list, and shows 0 only when that is unset
// too.
PlantScore score(double horizon, double skill, double low = 0, std::optional<int> events = {},
                 std::optional<int> sessions = {}) {
    PlantScore s;
    s.horizon = horizon;
    s.skill = skill;
    s.skillLow = low;
    s.events = events;
    s.sessions = sessions;
    return s;
}

// A CPU channel with no scores and with its event list unset, the state before events have been
// counted. Tests fill in scores or events afterwards when they need them.
Channel channel(State state, int sessions = 0, double hours = 0) {
    Channel c;
    c.source = int(TemperatureSource::cpu);
    c.state = state;
    c.sessions = sessions;
    c.hours = hours;
    return c;
}

TEST_F(PlusDiagnosticsPageTest, AFirstRunNeedsEverything) {
    Page::Inputs in{.source = TemperatureSource::cpu, .anticipatesWorkloads = true};
    EXPECT_EQ(rows(in), (std::vector<std::string>{
                            "Enough recordings = 0 sessions · 0 h bar 0.00",
                            "Temperature changes seen = —",
                            "Predictions beat \"no change\" = Waiting for data",
                            "Live prediction checks = After predictions pass",
                        }));
    // The benchmark is not among the four rows above; it comes from a call of its own and is
    // formatted by the same helper.
    EXPECT_EQ(row(Page::benchmarkCheck(in.evidence, false)), "Thermal Benchmark = Not run");
    EXPECT_EQ(Page::requirementsFooter(in), "CPU needs 10 changes of at least 1 °C in its latest recordings.");
    in.source = TemperatureSource::overall;
    EXPECT_EQ(Page::requirementsFooter(in), "Overall rarely changes by 1 °C, so this can take a while.");
    // The source is still overall here, as the inputs are changed step by step. Turning the
    // setting off adds a row at the front of the list.
    in.anticipatesWorkloads = false;
    EXPECT_EQ(rows(in).front(), "Anticipate Workloads on = Off");
}

// The step needs 5 sessions and 3 hours, and its bar shows the smaller of the two ratios: 4
// sessions with 10 hours give 4 / 5 = 0.80. Without a channel the hours come from the trace count,
// where 3240 traces make 9 h, so 360 to the hour. The text rounds but the test for done does not:
// 2.5 h reads "3 h" and still leaves the bar at 0.83.
TEST_F(PlusDiagnosticsPageTest, RecordingsCountHoursAndSessions) {
    struct Case {
        std::optional<Channel> channel;
        int traces;
        const char* expected;
    };
    const Case cases[] = {
        {std::nullopt, 3240, "Enough recordings = 0 sessions · 9 h bar 0.00"}, // the smaller ratio
        {channel(State::collecting, 5, 3.0), 0, "Enough recordings = 5 sessions · 3 h done"},
        {channel(State::collecting, 4, 10), 0, "Enough recordings = 4 sessions · 10 h bar 0.80"},
        {channel(State::collecting, 40, 2.5), 0, "Enough recordings = 40 sessions · 3 h bar 0.83"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rows({.channel = c.channel, .traceCount = c.traces})[0], c.expected);
    // Enough recordings but no events counted yet.
    EXPECT_EQ(rows({.channel = channel(State::collecting, 5, 3)})[1],
              "Temperature changes seen = Counted at the next check");
}

// Each event count lists horizon, changes and sessions. A look-ahead needs 10 changes from at
// least 2 sessions, and the least advanced one sets the row: 7 and 15 changes give "7 of 10". With
// 12 changes from one session the bar is already full, yet the row stays open because of the
// sessions.
TEST_F(PlusDiagnosticsPageTest, TemperatureChangesTakeTheWeakestLookAhead) {
    struct Case {
        std::vector<GateB::EventCount> events;
        const char* expected;
        // Whether the footer explaining the needed changes is still shown; it goes away once the
        // row is done.
        bool footer;
    };
    const Case cases[] = {
        {{{2, 12, 1}, {5, 12, 3}}, "Temperature changes seen = From 1 of 2 sessions bar 1.00", true},
        {{{2, 7, 4}, {5, 15, 4}}, "Temperature changes seen = 7 of 10 bar 0.70", true},
        {{{2, 14, 2}, {5, 11, 3}}, "Temperature changes seen = 11 done", false},
    };
    for (const auto& c : cases) {
        auto ch = channel(State::collecting);
        ch.events = c.events;
        const Page::Inputs in{.channel = ch};
        EXPECT_EQ(rows(in)[1], c.expected);
        EXPECT_EQ(Page::requirementsFooter(in).has_value(), c.footer);
    }
    // An empty list is set on purpose here. Leaving the optional unset means something else: the
    // row then reads "Counted at the next check".
    auto empty = channel(State::collecting);
    empty.events = std::vector<GateB::EventCount>{};
    EXPECT_FALSE(Page::requirementsFooter({.channel = empty}).has_value()); // an empty list counts as met
}

TEST_F(PlusDiagnosticsPageTest, PredictionsAndLiveChecks) {
    // The negative scores show that the active state alone makes the predictions row pass,
    // whatever the scores say.
    auto active = channel(State::active);
    active.scores = {score(2, -0.2), score(5, -0.3)};
    auto partial = channel(State::collecting);
    partial.scores = {score(2, 0.3)};
    auto observing = channel(State::observeOnly);
    observing.scores = {score(2, 0.12), score(5, 0.05)};

    // 45 checks are more than the 30 needed, so the row caps its count at "30 of 30". It is still
    // not done, because an error of 0.95 against 1 for persistence is a gain of only 5%. The copy
    // below differs only in its error, where 0.85 makes the gain 15% and passes.
    PlusEvidence nearly;
    nearly.checks = 45;
    nearly.checkError = 0.95;
    nearly.checkPersistenceError = 1;
    PlusEvidence passing = nearly;
    passing.checkError = 0.85;

    EXPECT_EQ(rows({.channel = active})[2], "Predictions beat \"no change\" = Passed done");
    EXPECT_EQ(rows({.channel = partial})[2], "Predictions beat \"no change\" = Waiting for data");
    EXPECT_EQ(rows({.channel = observing})[2], "Predictions beat \"no change\" = 5 min: +5%");
    EXPECT_EQ(rows({.channel = active, .evidence = nearly})[3], "Live prediction checks = 30 of 30 bar 1.00");
    EXPECT_EQ(rows({.channel = observing, .evidence = nearly})[3], "Live prediction checks = After predictions pass");
    // Evidence that passes is shown as passed even while the channel is only observing; the hint
    // to wait for the predictions appears only for evidence that falls short.
    EXPECT_EQ(rows({.channel = observing, .evidence = passing})[3], "Live prediction checks = Passed done");
}

// The sign follows the rounded number, so -0.004 gives a plain "0%" with no minus. Halves round
// away from zero: 0.015 becomes "+2%". The minus is U+2212, not the ASCII hyphen, so expected
// texts have to spell it that way.
TEST_F(PlusDiagnosticsPageTest, SkillsAreSignedWholePercentsWithAMinusSign) {
    const std::pair<double, const char*> cases[] = {
        {0.123, "+12%"}, {0.004, "0%"}, {-0.004, "0%"}, {-0.006, "\u22121%"}, {0.015, "+2%"}, {-0.05, "\u22125%"},
    };
    for (const auto& [skill, text] : cases) EXPECT_EQ(Page::skillText(skill), text) << skill;
}

TEST_F(PlusDiagnosticsPageTest, TheBenchmarkRowNeedsAVerdictOfThisContext) {
    BenchmarkVerdict verdict;
    verdict.valid = true;
    verdict.outcome = BenchmarkVerdict::Outcome::betterTracking;
    verdict.gateC = true;
    verdict.gateF = false;
    verdict.context = "plant A";
    PlusEvidence evidence;
    evidence.benchmark = verdict;
    evidence.context = "plant A";
    // The second argument says that a benchmark is running. When true it takes precedence over a
    // stored verdict, even one whose context matches.
    const auto applies = Page::benchmarkCheck(evidence, false);
    EXPECT_FALSE(applies.done); // done follows "never hotter", which this verdict fails
    EXPECT_TRUE(applies.optional);
    EXPECT_NE(applies.value, "Not run");
    EXPECT_EQ(Page::benchmarkCheck(evidence, true).value, "Running…");
    evidence.context = "plant B";
    EXPECT_EQ(Page::benchmarkCheck(evidence, false).value, "Out of date");
}

// The second and third arguments count only together, from 100 and 5 upwards: 150 with 4 fails,
// and so does 99 with 9. A nonzero first or last argument is enough by itself.
TEST_F(PlusDiagnosticsPageTest, CheckNowNeedsSomethingToLearnFrom) {
    EXPECT_FALSE(Page::canCheckNow(0, 150, 4, 0));
    EXPECT_FALSE(Page::canCheckNow(0, 99, 9, 0));
    EXPECT_TRUE(Page::canCheckNow(0, 100, 5, 0));
    EXPECT_TRUE(Page::canCheckNow(1, 0, 0, 0));
    EXPECT_TRUE(Page::canCheckNow(0, 0, 0, 1));
}

TEST_F(PlusDiagnosticsPageTest, ChannelStatesAndTheirWeakestPrediction) {
    // A weakest score of exactly 0.10 is the lowest that counts as nearly ready and green; the
    // 0.09 of the next channel leaves it observing and orange.
    auto nearly = channel(State::observeOnly);
    nearly.scores = {score(2, 0.12), score(5, 0.10)};
    auto observing = channel(State::observeOnly);
    observing.scores = {score(2, 0.12), score(5, 0.09)};
    auto worse = channel(State::notImproving);
    worse.source = int(TemperatureSource::overall);
    worse.scores = {score(5, -0.03), score(15, 0.2)};
    // With equal scores the first, shorter horizon is named as the weakest.
    auto ties = channel(State::active);
    ties.scores = {score(2, 0.2), score(5, 0.2)};
    struct Case {
        Channel channel;
        Page::Look state;
        Page::Look weakest;
    };
    const Case cases[] = {
        {channel(State::collecting), {"Learning", "secondaryLabel"}, {"Not enough data", "secondaryLabel"}},
        {nearly, {"Nearly ready", "orange"}, {"5 min: +10%", "green"}},
        {observing, {"Observing", "secondaryLabel"}, {"5 min: +9%", "orange"}},
        {worse, {"Not better", "secondaryLabel"}, {"5 min: \u22123%", "red"}},
        {ties, {"Ready", "green"}, {"2 min: +20%", "green"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Page::channelState(c.channel), c.state) << c.state.text.toStdString();
        EXPECT_EQ(Page::weakestPrediction(c.channel), c.weakest) << c.weakest.text.toStdString();
    }
}

// The last field of a Line is true where the horizon has no score. Such a line falls back to
// progress towards 10 changes, then to a dash when the channel has no count for that horizon
// either.
TEST_F(PlusDiagnosticsPageTest, HorizonLinesAndTheSummary) {
    auto c = channel(State::observeOnly, 7, 12.5);
    c.scores = {score(2, 0.12, -0.01)};
    c.events = std::vector<GateB::EventCount>{{2, 14, 3}, {5, 4, 1}};
    EXPECT_EQ(Page::horizonLine(c, 2), (Page::Line{"2 min ahead", "+12%, at worst \u22121% · 14 changes · 3 sessions", false}));
    EXPECT_EQ(Page::horizonLine(c, 5), (Page::Line{"5 min ahead", "4 of 10 temperature changes seen", true}));
    EXPECT_EQ(Page::horizonLine(c, 15), (Page::Line{"15 min ahead", "—", true}));
    c.events.reset();
    EXPECT_EQ(Page::horizonLine(c, 2).value, "+12%, at worst \u22121% · 0 changes · 0 sessions");
    c.scores = {score(2, 0.12, 0.05, 20, 4)};
    EXPECT_EQ(Page::horizonLine(c, 2).value, "+12%, at worst +5% · 20 changes · 4 sessions");
    c.scores = {score(2, 0.12, 0.05, 1, 1)};
    EXPECT_EQ(Page::horizonLine(c, 2).value, "+12%, at worst +5% · 1 change · 1 session");

    EXPECT_EQ(Page::channelSummary(c), "7 sessions, 13 h recorded · No model yet · Standard model in use");
    c.champion = ThermalPlant::Kind::twoState;
    c.rollback = CoolingModel{};
    EXPECT_EQ(Page::channelSummary(c), "7 sessions, 13 h recorded · Two-stage model · Standard model rolled back");
    c.legacyDemoted = true; // the demotion wins
    EXPECT_EQ(Page::channelSummary(c), "7 sessions, 13 h recorded · Two-stage model · Standard model set aside");
    // 9 stands for a source number the page does not know: it gets the horizons of overall, and
    // its name is the number itself.
    EXPECT_EQ(Page::horizons(9), Page::horizons(int(TemperatureSource::overall)));
    EXPECT_EQ(Page::sourceName(9), "9");
}

std::vector<std::string> texts(const std::vector<Page::Row>& rows) {
    std::vector<std::string> result;
    for (const auto& [label, value] : rows) result.push_back(label.toStdString() + " = " + value.toStdString());
    return result;
}

TEST_F(PlusDiagnosticsPageTest, ControlPathOnAFreshInstallAndWithEvidence) {
    EXPECT_EQ(texts(Page::controlRows({.advancedOptimisation = FeatureStatus::learning})),
              (std::vector<std::string>{"Advanced Optimisation = Learning", "Correction limit = 0%",
                                        "Reductions allowed = No", "Last correction = —",
                                        "Planning time (95th percentile) = —", "Prediction checks = —"}));
    PlusEvidence e;
    e.level = 7;
    e.checks = 12;
    // The expected 95th percentile is 2.0 ms, the middle sample by size, and neither the largest
    // nor a value interpolated between two samples.
    e.timings = {3.14, 1, 2};
    BenchmarkVerdict quieter;
    quieter.valid = true;
    quieter.outcome = BenchmarkVerdict::Outcome::lessFanActivity;
    quieter.context = "A";
    quieter.gateE = true;
    e.benchmark = quieter;
    e.context = "A";
    PlusPlanner::Plan plan;
    plan.delta = -0.05;
    const auto rows = texts(Page::controlRows({FeatureStatus::active, e, plan}));
    EXPECT_EQ(rows[1], "Correction limit = 40%");
    EXPECT_EQ(rows[2], "Reductions allowed = Yes");
    EXPECT_EQ(rows[3], "Last correction = -5%");
    EXPECT_EQ(rows[4], "Planning time (95th percentile) = 2.0 ms");
    // Checks were counted but no errors set, so the skill reads 0%; the dash is kept for having no
    // checks at all.
    EXPECT_EQ(rows[5], "Prediction checks = 12 · skill 0%");
    e.benchmark->gateE.reset();
    e.level = 2;
    EXPECT_EQ(texts(Page::controlRows({FeatureStatus::active, e, std::nullopt}))[2], "Reductions allowed = No");
}

TEST_F(PlusDiagnosticsPageTest, SurgeAndPatternRows) {
    SurgeModel::Report r;
    r.notes = 120;
    r.modelError = 9;
    r.stayError = 10;
    r.backError = 11;
    r.heads = std::vector<SurgeModel::Report::Head>{{"2 min", 4, 5, true}, {"5 min", 6, 7, false}};
    const auto surge = texts(Page::surgeRows(r, std::nullopt));
    EXPECT_EQ(surge, (std::vector<std::string>{
                         "Champion = —", "15-minute error = 9.0 W (stays 10.0, reverts 11.0, usual 0.0)",
                         "Gate A = Not passed", "Duration model = Not passed", "Observations = 120 (+0 cut short)",
                         "Live forecasts = —", "2 min = 4.0 W vs 5.0 W", "5 min = 6.0 W vs 7.0 W"}));

    // Without a report the status is the only row, so the indexes used below hold only when a
    // report is given.
    EXPECT_EQ(texts(Page::patternRows(FeatureStatus::learning, std::nullopt, std::nullopt, 0)),
              std::vector<std::string>{"Status = Learning"});
    PatternModel::Report p;
    p.skill = 0.31;
    p.baseline = "hourOfWeek";
    p.skillLow = 0.12;
    p.precision = 0.5;
    p.recall = 0.25;
    p.falsePositiveRate = 0.04;
    p.calibrationError = 0.0123;
    p.lead = 30;
    p.thermalBenefit = 0.12;
    p.thermalOrigins = 1234;
    const auto pattern =
        texts(Page::patternRows(FeatureStatus::observing, p, FanModel::PatternLive{0.1, 0.2, 7}, 2));
    EXPECT_EQ(pattern, (std::vector<std::string>{
                           "Status = Observing", "Skill = 31% vs hourOfWeek (low 12%)", "Precision · recall = 50% · 25%",
                           "False alarms = 4%", "Calibration error = 0.012", "Typical warning = 30 seconds",
                           "Thermal replay = 12% · 1234", "Live predictions = 7 · 0.100 vs 0.200",
                           "Training attempts without improvement = 2"}));
    // The lead is in seconds: 30 reads "30 seconds", while 150 * 60 = 9000 reads "2.5 hours".
    // Clearing the thermal benefit turns the replay row into a dash although its origin count is
    // still set.
    p.lead = 150 * 60;
    p.thermalBenefit.reset();
    const auto later = texts(Page::patternRows(FeatureStatus::observing, p, std::nullopt, 0));
    EXPECT_EQ(later[5], "Typical warning = 2.5 hours");
    EXPECT_EQ(later[6], "Thermal replay = —");
}

} // namespace
} // namespace aerlo
