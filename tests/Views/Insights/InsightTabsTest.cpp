// The insights page's tabs as tables: the narrator's findings and fallback, the Thermal tab's shares and
// sentences, the learned activities' lines, the metric table, the verified result and the Performance tab's
// sentences.

#include "Support/ScopedEnvironment.h"
#include "Views/Insights/CoolingInsightNarrator.h"
#include "Views/Insights/InsightTabs.h"
#include "Views/Insights/InsightsPresenter.h"
#include "Views/Insights/LearningSignature.h"
#include "Views/Insights/ThermalTab.h"

#include <gtest/gtest.h>

namespace aerlo {
namespace {

namespace narrator = CoolingInsightNarrator;
using Record = CoolingModel::Insights;

// Pins the wording and arithmetic behind the insights page by feeding hand-built records, tallies
// and evidence to the narrator, the tab helpers and the presenter, then comparing the results. No
// window is opened and no sensor is read: data goes in as plain structs and comes back as strings,
// shares, flags or an empty optional. The helpers record, entry, tally and verdictOfMarchFirst
// fill only the fields a case needs, so what a case passes explicitly is usually what it is about.
// The tests share no state beyond the fixture's locale setting, so their order doesn't matter.
class InsightTabsTest : public ::testing::Test {
    // A member rather than a line in each test, so it is built before the test body and lives
    // until after it. The expected texts depend on it for the decimal point in "8.0" and the date
    // form "Mar 1, 2025".
    testing::ScopedEnvironment locale{"LC_ALL", "en_US.UTF-8"};
};

// Builds what one cooling model reports. An empty tau, gain or fan means that estimate isn't known
// yet, which is what most cases vary; the hours and the typical power are the same in every
// record, so the expected texts can quote them.
Record record(TemperatureSource source, std::optional<double> tau, std::optional<double> gain,
              std::optional<double> fan, double seen = 0.5, std::optional<double> resting = std::nullopt) {
    Record r;
    r.source = source;
    // Deliberately not whole: the text for a record with no estimates has to round it to "8
    // hours".
    r.hours = 7.6;
    r.timeConstant = tau;
    r.powerGain = gain;
    r.fanEffect = fan;
    r.fanMovementSeen = seen;
    r.restingTemperature = resting;
    // The "20 W of system power" in the expected sentences, and a factor in the settling
    // temperature.
    r.typicalPower = 20;
    return r;
}

TEST_F(InsightTabsTest, FindingsAreNumberedEstimatesOfThePrimaryRecord) {
    using S = TemperatureSource;
    // CPU settles at its resting 40 plus 0.6 × 20 W = 52 °C, which is 70 − 52 = 18 °C under the
    // target, and 18 / 0.6 = 30 W more would reach it. The gains per 10 W are 6.0 and 1.0 °C. The
    // SSD record has no fan effect and no resting temperature, so findings 1 and 2 speak of CPU
    // alone.
    const std::vector<Record> records{record(S::cpu, 0.5, 0.6, -8, 1, 40), record(S::ssd, 12, 0.1, std::nullopt)};
    EXPECT_EQ(narrator::findings(records, TemperatureUnit::celsius, {}, 70),
              "1. Estimate: at its usual 20 W of system power, CPU would settle around 52 °C with the fans at minimum, "
              "18 °C below the 70 °C target. About 30 W more sustained work would reach the target before the fans "
              "need to help.\n"
              "2. Estimate: at 20 W of system power, full-speed fans could keep CPU about 8.0 °C cooler than fans at "
              "minimum. This varies with workload.\n"
              "3. Estimate: CPU covers most of a change in workload in under a minute; SSD takes about 12 min, so "
              "short bursts of work barely reach SSD.\n"
              "4. Estimate: every extra 10 W of system power warms CPU by about 6.0 °C but SSD by only 1.0 °C.");
    // Nothing estimated yet: the hours, rounded.
    EXPECT_EQ(narrator::findings({record(S::gpu, std::nullopt, std::nullopt, std::nullopt, 1)}, TemperatureUnit::celsius,
                                 {}, 70),
              "1. After 8 hours, nothing is certain yet; Aerlo is still learning how GPU responds.");
    // A measured finding doesn't stand by itself: without any record the text stays empty.
    EXPECT_EQ(narrator::findings({}, TemperatureUnit::celsius, {"Measured: x"}, 70), "");
}

TEST_F(InsightTabsTest, TheCurrentSourceComesFirstThenBySourceIndex) {
    std::vector<CoolingModel> models;
    // Neither the expected order nor its reverse: with SSD current, the other two must swap places
    // to come out by source index. The models have learned nothing, yet each still gives a record.
    for (auto source : {TemperatureSource::ssd, TemperatureSource::cpu, TemperatureSource::overall})
        models.emplace_back(source);
    std::vector<TemperatureSource> order;
    for (const auto& r : narrator::insights(models, TemperatureSource::ssd)) order.push_back(r.source);
    EXPECT_EQ(order, (std::vector{TemperatureSource::ssd, TemperatureSource::overall, TemperatureSource::cpu}));
}

TEST_F(InsightTabsTest, MeasuredFindingsNeedTwoHoursEachOrAnApplicableVerdict) {
    // The shares are minutes over target by minutes measured: 6 / 150 = 4% and 13 / 130 = 10%.
    PlusEvidence e;
    e.assisted.minutes = 150;
    e.assisted.overMinutes = 6;
    e.unassisted.minutes = 130;
    e.unassisted.overMinutes = 13;
    EXPECT_EQ(narrator::measuredFindings(e),
              std::vector<std::string>{"Measured: in randomly alternated periods, Temperature mode was over its target "
                                       "4% of the time with Advanced Optimisation's corrections available and 10% "
                                       "without."});
    // One side under two hours is enough to drop the comparison, however long the other ran. No
    // benchmark verdict is set here, so verifiedPerformance has nothing to fall back on either.
    e.unassisted.minutes = 100;
    EXPECT_TRUE(narrator::measuredFindings(e).empty());
    EXPECT_FALSE(verifiedPerformance(e).has_value());
}

TEST_F(InsightTabsTest, FallbackFollowsWhatThePrimaryRecordKnows) {
    using S = TemperatureSource;
    struct Case {
        std::vector<Record> records;
        const char* title;
    };
    // The title turns on the fan effect first: once known, it gives the profile title even with
    // the other two estimates missing. Without it, either a time constant or a power gain is
    // enough for "Still Learning the Fans", whether fan movement seen is 0.4 or 1. With none of
    // the three, the title is the same as with no record.
    const Case cases[] = {
        {{}, "Getting to Know Your Mac"},
        {{record(S::cpu, std::nullopt, std::nullopt, std::nullopt)}, "Getting to Know Your Mac"},
        {{record(S::cpu, 2, std::nullopt, std::nullopt, 0.4)}, "Still Learning the Fans"},
        {{record(S::cpu, std::nullopt, 0.3, std::nullopt, 1)}, "Still Learning the Fans"},
        {{record(S::cpu, std::nullopt, std::nullopt, -3)}, "Your Mac's Cooling Profile"},
    };
    for (const auto& c : cases) EXPECT_EQ(narrator::fallback(c.records).first.toStdString(), c.title);
    EXPECT_EQ(narrator::fallback({record(S::cpu, 2, std::nullopt, std::nullopt, 1)}).second.toStdString(),
              "Aerlo knows how your Mac warms up and is still learning the fans.");
}

TEST_F(InsightTabsTest, AnAnswerIsShownAsTrimmedPlainTextHeldToALength) {
    // Outer white space goes from both fields, but trailing full stops go only from the title; the
    // sentence keeps its own.
    const auto shown = narrator::narration({{"title", "  <b>Plenty of Room</b>.. \n"}, {"sentence", " About 18 °C. "}});
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "<b>Plenty of Room</b>"); // markup stays text: the view draws it as plain text
    EXPECT_EQ(shown->sentence, "About 18 °C.");
    // The title is checked after trimming: " . " leaves nothing, so the whole answer is refused.
    EXPECT_FALSE(narrator::narration({{"title", " . "}, {"sentence", "x"}}));
    // A number where text is expected refuses the answer instead of being converted.
    EXPECT_FALSE(narrator::narration({{"title", "x"}, {"sentence", 3}}));
    // Overlong fields are cut rather than refused. The bounds below are upper limits, so the exact
    // place of the cut isn't pinned.
    const auto longAnswer = narrator::narration({{"title", std::string(500, 'a')}, {"sentence", std::string(5000, 'b')}});
    ASSERT_TRUE(longAnswer);
    EXPECT_LE(longAnswer->title.size(), 130u);
    EXPECT_LE(longAnswer->sentence.size(), 610u);
}

TEST_F(InsightTabsTest, ThermalSharesAndTexts) {
    // The bar's scale is logarithmic from 0.5 to 60 minutes. At 0.5 the logarithm gives zero, and
    // the floor of 0.04 keeps a sliver of bar visible.
    EXPECT_DOUBLE_EQ(ThermalTab::responseShare(0.5), 0.04);
    // ln(3 / 0.5) / ln(60 / 0.5) = 1.792 / 4.787 = 0.374.
    EXPECT_NEAR(ThermalTab::responseShare(3), 0.374, 0.001);
    EXPECT_DOUBLE_EQ(ThermalTab::responseShare(60), 1);
    // Beyond 60 minutes the share stays at 1, so a slow sensor can't overrun its bar.
    EXPECT_DOUBLE_EQ(ThermalTab::responseShare(200), 1);
    EXPECT_DOUBLE_EQ(ThermalTab::share(0.3, 0.6), 0.5);
    // Every gain zero or negative: each bar is the whole, never a division by zero.
    EXPECT_DOUBLE_EQ(ThermalTab::share(0, 0), 1);
    // Plain division would give 2 here, a bar twice its full length.
    EXPECT_DOUBLE_EQ(ThermalTab::share(-0.2, -0.1), 1);
    // The rise is for 10 W and is a difference, so Fahrenheit scales by 1.8 without adding 32: 0.6
    // × 10 × 1.8 = 10.8, shown as 11.
    EXPECT_EQ(ThermalTab::riseText(TemperatureUnit::fahrenheit, 0.6), "+11 °F");
    EXPECT_EQ(ThermalTab::riseText(TemperatureUnit::celsius, 0.3), "+3.0 °C");
    // The sign is the typographic minus U+2212, not a hyphen. The escape takes exactly four hex
    // digits, so the 4 after it belongs to the number.
    EXPECT_EQ(ThermalTab::reductionText(TemperatureUnit::celsius, -4), "\u22124.0 °C");
    EXPECT_EQ(ThermalTab::coolingPending({}), "Learned when Temperature mode runs the fans during heavy work. 0% of "
                                              "the fan movement it needs has been seen.");
    // All the movement has been seen but the fan effect is still empty, so the text must not ask
    // for more fan activity.
    EXPECT_EQ(ThermalTab::coolingPending({record(TemperatureSource::cpu, 1, 1, std::nullopt, 1)}),
              "Enough fan movement seen; still settling the estimate.");
    // The last argument counts samples, 360 to the hour: 540 / 360 = 1.5.
    EXPECT_EQ(ThermalTab::predictionCheckText(std::nullopt, TemperatureSource::cpu, 540),
              "First check after 3 hours of recorded temperatures (1.5 so far).");
    // 2000 samples would be about 5.6 hours; the progress stops at the 3 hours asked for.
    EXPECT_EQ(ThermalTab::predictionCheckText(std::nullopt, TemperatureSource::cpu, 2000),
              "First check after 3 hours of recorded temperatures (3 so far).");
    // The footer needs a record of the source asked about; the GPU's doesn't stand in for the
    // CPU's.
    EXPECT_FALSE(ThermalTab::coolingFooter({record(TemperatureSource::gpu, 1, 1, -3)}, TemperatureSource::cpu));
    EXPECT_EQ(ThermalTab::coolingFooter({record(TemperatureSource::cpu, 1, 1, -3)}, TemperatureSource::cpu),
              "CPU estimated at 20 W of system power.");
}

// With the default error and stay, three observations are enough for "Prepares cooling", so a case
// only passes these when it wants another status.
WorkloadPredictor::Entry entry(const char* key, int count, double power, double error = 1,
                               std::optional<double> stay = 20) {
    WorkloadPredictor::Entry e;
    e.key = key;
    e.all = {.power = power, .error = error, .count = count, .stayError = stay};
    return e;
}

TEST_F(InsightTabsTest, ActivityLines) {
    struct Case {
        WorkloadPredictor::Entry entry;
        const char* name;
        const char* status;
        const char* power;
    };
    // The key's part before the colon picks the opening words and the rest is the name; a key
    // without a colon gives an empty name and reads as "In front". Two observations are too few
    // and three are enough, unless the stay value, 1 in the fourth case, holds the status at
    // learning. The 12.5 and 12.49 pair pins the rounding to whole watts.
    const Case cases[] = {
        {entry("busy:Compiler", 1, 12.5), "Compiler", "Working hard · Seen once · Needs more observations", "13 W"},
        {entry("front:Mail", 2, 12.49), "Mail", "In front · Seen 2 times · Needs more observations", "12 W"},
        {entry("front:Editor", 3, 30), "Editor", "In front · Seen 3 times · Prepares cooling", "30 W"},
        {entry("front:Editor", 3, 30, 1, 1), "Editor", "In front · Seen 3 times · Still learning its pattern", "30 W"},
        {entry("nothing", 3, 30), "", "In front · Seen 3 times · Prepares cooling", "30 W"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ActivityLines::name(c.entry), c.name);
        EXPECT_EQ(ActivityLines::statusLine(c.entry), c.status);
        EXPECT_EQ(ActivityLines::powerText(c.entry), c.power);
    }
    // Two pairs of equal powers, interleaved, so both the descending order and the order within a
    // pair can be checked.
    std::vector entries{entry("a:1", 3, 10), entry("a:2", 3, 30), entry("a:3", 3, 10), entry("a:4", 3, 30)};
    sortByTypicalPower(entries);
    std::vector<std::string> keys;
    for (const auto& e : entries) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<std::string>{"a:2", "a:4", "a:1", "a:3"})); // equal powers keep their order
    // The second number is the activities with too few observations; when it is zero the subtitle
    // mentions the sorting instead.
    EXPECT_EQ(ActivityLines::allActivitiesSubtitle(3, 3), "3 seen, including 3 with too few observations to rely on.");
    EXPECT_EQ(ActivityLines::allActivitiesSubtitle(4, 0), "4 seen, highest power first.");
    // Labels and values are paired up to the shorter list, so the third label is dropped.
    EXPECT_EQ(labelledValues({"With", "Without", "Extra"}, {"4%", "10%"}), (QStringList{"With: 4%", "Without: 10%"}));
}

TEST_F(InsightTabsTest, MetricRowsOfATally) {
    // Has no measured time. Its shares read 0%, while the averages and rates, which would divide
    // by zero, show a dash.
    HoldPerformance::Tally empty;
    HoldPerformance::Tally held;
    // Over 120 minutes, or 2 hours: 6 / 120 = 5% over target, 12 / 6 = 2.0 °C average overshoot,
    // 12 / 2 = 6.0 °C·min per hour, 60 / 120 = 50% fan activity, 10 / 2 = 5.0 changes per hour and
    // 3 / 120 = 2.5% movement per minute.
    held.minutes = 120;
    held.overMinutes = 6;
    held.overDegreeMinutes = 12;
    held.fanMinutes = 60;
    held.fanChanges = 10;
    held.fanTravel = 3;
    std::vector<std::string> texts;
    for (const auto& m : MetricTable::rows({held, empty}, TemperatureUnit::celsius))
        texts.push_back(m.title.toStdString() + ": " + m.values.join(" | ").toStdString());
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Time over target: 5% | 0%", "Average overshoot: 2.0 °C | —",
                         "Overshoot per hour: 6.0 °C·min/h | —", "Average fan activity: 50% | 0%",
                         "Significant speed changes: 5.0 per hr | —", "Fan movement: 2.5% per min | —",
                         "Time measured: 2 hours | 1 second"}));
}

HoldPerformance::Tally tally(double minutes, double overMinutes) {
    HoldPerformance::Tally t;
    t.minutes = minutes;
    t.overMinutes = overMinutes;
    return t;
}

// A comprehensive verdict of 1 March 2025, noon UTC, that found better tracking on the plant "cpu:1".
BenchmarkVerdict verdictOfMarchFirst(const char* plant = "cpu:1") {
    BenchmarkVerdict v;
    v.kind = BenchmarkVerdict::Kind::comprehensive;
    // At noon UTC the local date is still 1 March in zones from twelve hours behind to just under
    // twelve ahead, so the expected "Mar 1, 2025" holds across them.
    v.date = Date::fromUnix(1740830400);
    v.valid = true;
    v.outcome = BenchmarkVerdict::Outcome::betterTracking;
    v.gateC = true;
    v.context = plant;
    return v;
}

TEST_F(InsightTabsTest, VerifiedPerformanceTakesTheAlternatedPeriodsElseAnApplicableVerdict) {
    const auto periods = "Advanced Optimisation: Over target 4% of the time with its corrections available, 10% "
                         "without, in randomly alternated periods.";
    const auto benchmark = "Thermal Benchmark: On Mar 1, 2025: Reduvovuviv Uzez+ held the target better than "
                           "standard Temperature mode.";
    // This verdict and the next each differ in one field from the one that is shown, so that field
    // alone explains why no row appears.
    auto invalid = verdictOfMarchFirst();
    invalid.valid = false;
    auto undecided = verdictOfMarchFirst();
    undecided.outcome.reset();
    struct Case {
        const char* name;
        HoldPerformance::Tally assisted, unassisted;
        std::optional<BenchmarkVerdict> verdict;
        const char* shown; // empty: no row
    };
    // Two hours is inclusive and applies to both sides: 120 passes, 119.9 doesn't, and 300 minutes
    // on the other side can't make up for it. The verdict is used only when the periods fall
    // short, and then only if it is valid, has an outcome and was found on the same plant.
    const Case cases[] = {
        {"two hours and more each", tally(150, 6), tally(130, 13), std::nullopt, periods},
        {"exactly two hours each", tally(120, 0), tally(120, 12), std::nullopt,
         "Advanced Optimisation: Over target 0% of the time with its corrections available, 10% without, in "
         "randomly alternated periods."},
        {"the periods win over the verdict", tally(150, 6), tally(130, 13), verdictOfMarchFirst(), periods},
        {"too short without, a verdict", tally(150, 6), tally(119.9, 13), verdictOfMarchFirst(), benchmark},
        {"too short, no verdict", tally(119.9, 6), tally(300, 13), std::nullopt, ""},
        {"a verdict of another plant", tally(0, 0), tally(0, 0), verdictOfMarchFirst("cpu:2"), ""},
        {"an invalid verdict", tally(0, 0), tally(0, 0), invalid, ""},
        {"a verdict without an outcome", tally(0, 0), tally(0, 0), undecided, ""},
    };
    for (const auto& c : cases) {
        PlusEvidence e;
        // The plant the evidence belongs to; a verdict made for "cpu:2" is passed over.
        e.context = "cpu:1";
        e.assisted = c.assisted;
        e.unassisted = c.unassisted;
        e.benchmark = c.verdict;
        const auto row = verifiedPerformance(e);
        // An absent row is compared as an empty string, so one table covers both shown and missing
        // rows.
        EXPECT_EQ(row ? (row->first + ": " + row->second).toStdString() : "", c.shown) << c.name;
    }
}

TEST_F(InsightTabsTest, PerformanceSentencesTellExposureAndTheReplaysEstimate) {
    PlusEvidence e;
    e.assisted = tally(120, 6);
    EXPECT_EQ(InsightsPresenter::exposureText(e).toStdString(),
              "Corrections were actually in force for 0% of the time they were available.");
    // 30 of the 120 available minutes gives 25%.
    e.assistedExposure = 30;
    EXPECT_EQ(InsightsPresenter::exposureText(e).toStdString(),
              "Corrections were actually in force for 25% of the time they were available.");
    // The exposure is still 30 here, so this checks that zero available minutes reads as 0%
    // instead of dividing by zero.
    e.assisted.minutes = 0;
    EXPECT_EQ(InsightsPresenter::exposureText(e).toStdString(),
              "Corrections were actually in force for 0% of the time they were available.");

    EXPECT_FALSE(InsightsPresenter::estimateTexts(e));
    e.replay = PlusReplay::Result{};
    EXPECT_FALSE(InsightsPresenter::estimateTexts(e)) << "a replay of no moment";
    struct Case {
        PlusReplay::Result replay;
        const char* detail;
        const char* sentence;
    };
    // A single moment is worded "one moment", not "1 moments". The benefit is a fraction shown as
    // a whole percentage, 0.084 as 8% and 0.132 as 13%, and it is left out when no moment was
    // corrected.
    const Case cases[] = {
        {{.origins = 1, .corrected = 1, .benefit = 0.084},
         "An estimate from replaying one moment of your recorded temperatures through the planner, not a "
         "measurement.",
         "It would have adjusted fan speed at 1 of them, lowering its planning cost by about 8% on average."},
        {{.origins = 240, .corrected = 0, .benefit = 0},
         "An estimate from replaying 240 moments of your recorded temperatures through the planner, not a "
         "measurement.",
         "It wouldn't have changed fan speed at any of them."},
        {{.origins = 240, .corrected = 37, .benefit = 0.132},
         "An estimate from replaying 240 moments of your recorded temperatures through the planner, not a "
         "measurement.",
         "It would have adjusted fan speed at 37 of them, lowering its planning cost by about 13% on average."},
    };
    for (const auto& c : cases) {
        // Only the replay changes between cases. The assisted minutes are still zero from above,
        // so the estimate doesn't need measured time.
        e.replay = c.replay;
        const auto texts = InsightsPresenter::estimateTexts(e);
        ASSERT_TRUE(texts);
        EXPECT_EQ(texts->first.toStdString(), c.detail);
        EXPECT_EQ(texts->second.toStdString(), c.sentence);
    }
}

TEST_F(InsightTabsTest, TheLearningSignatureFlagsEachModelsEstimatesAndComparesTwoHoursEach) {
    CoolingModel::Insights onlyResponse, everything;
    onlyResponse.timeConstant = 4;
    everything.timeConstant = 6, everything.powerGain = 0.3, everything.fanEffect = -9;
    everything.restingTemperature = 40;
    // Each record adds three flags, in the order of the records, with the time constant's first.
    // The second record has four values set and still adds only three.
    EXPECT_EQ(insightFlags({onlyResponse, everything}), (std::vector<bool>{true, false, false, true, true, true}));
    EXPECT_TRUE(insightFlags({}).empty());

    // The same inclusive two-hour limit on both sides, tried with either side short, so a check of
    // only one side or of the sum would fail.
    const struct {
        double assisted, unassisted;
        bool compared;
    } periods[] = {{300, 119.9, false}, {119.9, 300, false}, {120, 120, true}, {0, 0, false}};
    for (const auto& p : periods) {
        PlusEvidence evidence;
        evidence.assisted.minutes = p.assisted;
        evidence.unassisted.minutes = p.unassisted;
        EXPECT_EQ(alternatedPeriodsCompared(evidence), p.compared) << p.assisted << " " << p.unassisted;
    }
}

} // namespace
} // namespace aerlo
