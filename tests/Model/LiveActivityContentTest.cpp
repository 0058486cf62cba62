// What each live activity says: the cooling card and its episode rule, the calibration, health-check and
// benchmark contents with their pictures, as the JSON the widget receives.
#include "FakeBenchmarkLoad.h"
#include "Model/LiveActivityContent.h"

#include <QTest>
#include <cmath>

using namespace aerlo;
using namespace aerlo::liveActivity;
using namespace aerlo::testing;

namespace {

using Json = json::Json;
constexpr auto C = TemperatureUnit::celsius;
constexpr auto F = TemperatureUnit::fahrenheit;

// The expected text is parsed first, so its line breaks and indentation don't count. A field
// present on one side only makes the two unequal, which is how the tests show that an empty
// optional is left out. On a mismatch both sides are logged, since QVERIFY would report no more
// than a false condition.
bool sameJson(const Json& actual, const char* expected) {
    const Json wanted = Json::parse(expected);
    if (actual == wanted) return true;
    qWarning("got      %s\nexpected %s", actual.dump().c_str(), wanted.dump().c_str());
    return false;
}

// Both fans range from 1200 to 5800 rpm, so 3400 rpm lies (3400 − 1200) / 4600 = 0.48 of the way
// up. The expected gauge positions and cells below rest on this range.
std::vector<Fan> twoFans() { return {{0, 3400, 1200, 5800, 3400, true}, {1, 3390, 1200, 5800, 3400, true}}; }

// A quick benchmark on a fake load, ticked `seconds` at the given temperature every 1.5 s.
struct Runner {
    // The runner's clock, read through the captured `this`. It is declared before the runner so
    // that it has its value when the runner is constructed, and a Runner must not be copied or
    // moved, as the lambda would go on reading the old object.
    double uptime = 100;
    ThermalBenchmarkRunner runner{BenchmarkVerdict::Kind::quick, TemperatureSource::cpu, 70, std::nullopt,
                                  ThermalBenchmarkRunner::Services{
                                      std::make_unique<FakeBenchmarkLoad>(std::make_shared<FakeBenchmarkLoad::State>()),
                                      [this] { return uptime; }, [] { return Date{757382400}; },
                                      [] { return ThermalState::nominal; }}};
    // The clock moves before each tick, so a tick sees the time it stands for. run(600, …) makes
    // 400 ticks without any real waiting.
    void run(double seconds, double temperature) {
        for (double t = 0; t < seconds; t += 1.5) {
            uptime += 1.5;
            runner.tick({true, true, temperature, 0.5, 0});
        }
    }
};

} // namespace

// The slots share no state: each builds its own calibrator, runner or content, so they need no
// init() and can run alone or in any order.
class LiveActivityContentTest : public QObject {
    Q_OBJECT

private slots:
    void theCoolingCardInEachForm() {
        const std::vector<double> recent{68, 70.4, 73.2};
        // The gauge runs from 9° below the target to 16° above, here 61 to 86, which puts the
        // target at 9/25 = 0.36. The position uses the whole degree shown, 73, giving 12/25 =
        // 0.48. The recent readings keep their decimals and a finer step: 73.2 gives 0.488,
        // rounded to 0.49, and 70.4 gives 0.376, rounded to 0.375.
        QVERIFY(sameJson(json::toJson(coolingContent("CPU", recent, C, 0.47, false, 73.2, 70)), R"({
            "phase":"running","headline":"3° above 70°","value":"3°","valueLabel":"above target","compact":"73°",
            "cooling":{"isStandby":false,"title":"Cooling Down","source":"CPU","temperature":"73°","targetText":"70°",
                       "position":0.48,"target":0.36,"recent":[0.28,0.375,0.49],"fan":0.45}})"));
        // 70.3 shows as 70°, the same as the target, so there is no difference to report and value
        // and valueLabel are left out. An unknown fan speed leaves out `fan` as well.
        QVERIFY(sameJson(json::toJson(coolingContent("CPU", {}, C, std::nullopt, false, 70.3, 70)), R"({
            "phase":"running","headline":"On target","compact":"70°",
            "cooling":{"isStandby":false,"title":"Cooling Down","source":"CPU","temperature":"70°","targetText":"70°",
                       "position":0.36,"target":0.36,"recent":[]}})"));
        // A fan speed of 0 is a reading and stays in the JSON, unlike the missing one above.
        QVERIFY(sameJson(json::toJson(coolingContent("GPU", {}, C, 0, true, 64, 70)), R"({
            "phase":"running","headline":"Holding 70°","compact":"64°",
            "cooling":{"isStandby":true,"title":"Holding 70°","source":"GPU","temperature":"64°","targetText":"70°",
                       "position":0.12,"target":0.36,"recent":[],"fan":0}})"));
        // 70.6 °C shows as 159 °F against 158 °F: one whole Fahrenheit degree above.
        const auto fahrenheit = coolingContent("CPU", {}, F, 1, false, 70.6, 70);
        QCOMPARE(fahrenheit.headline, std::string("1° above 158°"));
        QCOMPARE(fahrenheit.value, std::optional<std::string>("1°"));
        // The position follows the degree shown in Fahrenheit too: 159 °F is 70.56 °C, and 9.56/25
        // rounds to 0.38.
        QCOMPARE(fahrenheit.cooling->position, 0.38);
    }

    void theGaugeClampsRoundsAndKeepsTheNewestTwenty() {
        // 61 and 86 are the two ends of the gauge for a target of 70; 50 and 95 lie outside and
        // stay at 0 and 1. 73.4 is shown as 73 and so gives 0.48, not 0.50.
        const struct {
            double temperature;
            double position;
        } cases[] = {{61, 0}, {50, 0}, {70, 0.36}, {86, 1}, {95, 1}, {73.4, 0.48}};
        for (const auto& c : cases)
            QCOMPARE(coolingContent("CPU", {}, C, {}, false, c.temperature, 70).cooling->position, c.position);
        // One reading more than the card keeps, rising by 1° from 61, so the first value kept
        // tells which one was dropped.
        std::vector<double> recent;
        for (int i = 0; i < 21; ++i) recent.push_back(61 + i);
        recent.back() = std::nan("");
        const auto card = *coolingContent("CPU", recent, C, std::nan(""), false, 80, 70).cooling;
        QCOMPARE(card.recent.size(), std::size_t(20));
        QCOMPARE(card.recent.front(), 0.04); // 62 °C: the oldest of 21 is left out
        QCOMPARE(card.recent.back(), 0.0);   // not a number: the bottom of the gauge, never an unencodable value
        QCOMPARE(card.fan, std::optional<double>(0));
        QVERIFY(json::toJson(card).is_object());
    }

    void anEpisodeRunsFromAboveTheShownTargetToBelowIt() {
        // Both ends of an episode go by the rounded degree. 70.4 shows as 70 and starts nothing,
        // 70.5 shows as 71 and does; 69.5 still shows as 70 and keeps it going, 69.4 shows as 69
        // and ends it. A missing or NaN reading changes nothing, so a gap in the readings doesn't
        // split an episode.
        const struct {
            TemperatureUnit unit;
            std::vector<std::optional<double>> temperatures;
            std::vector<bool> running;
        } cases[] = {
            {C, {70.4, 70.5, 69.6, 69.5, 69.4}, {false, true, true, true, false}},
            {C, {71, std::nullopt, std::nan(""), 60}, {true, true, true, false}},
            {F, {70.2, 70.3, 69.8, 69.7}, {false, true, true, false}}, // 158.36, 158.54, 157.64, 157.46 °F
        };
        for (const auto& c : cases) {
            CoolingEpisode episode;
            std::optional<Uuid> first;
            for (std::size_t i = 0; i < c.temperatures.size(); ++i) {
                episode.update(c.temperatures[i], 70, c.unit);
                QCOMPARE(episode.id.has_value(), bool(c.running[i]));
                // The id has to stay the same for the whole episode; a new one would stand for a
                // new activity.
                if (episode.id && first) QVERIFY(*episode.id == *first);
                if (episode.id) first = episode.id;
            }
        }
        CoolingEpisode episode;
        episode.update(75, 70, C);
        // Without a target there is nothing to be above, so a running episode ends at once,
        // whatever the temperature.
        episode.update(75, std::nullopt, C);
        QVERIFY(!episode.id);

        // A standby has an id only while both flags are true. Repeating the same update keeps the
        // id, and either flag turning false clears it or keeps it from starting.
        CoolingStandby standby;
        standby.update(true, true);
        const auto id = standby.id;
        standby.update(true, true);
        QVERIFY(id && standby.id == id);
        standby.update(true, false);
        QVERIFY(!standby.id);
        standby.update(false, true);
        QVERIFY(!standby.id);
    }

    void sharedConventions() {
        // Minutes are rounded up and never fall below 1, so 61 seconds read as 2 minutes, while 0
        // and NaN read as 1.
        QCOMPARE(minutesLeftText(30), std::string("About 1 min left"));
        QCOMPARE(minutesLeftText(60), std::string("About 1 min left"));
        QCOMPARE(minutesLeftText(61), std::string("About 2 min left"));
        QCOMPARE(minutesLeft(0), 1);
        QCOMPARE(minutesLeft(std::nan("")), 1);
        QCOMPARE(loudnessChangeText(0.04), std::string("+0.0 dB"));
        // 1.25 is an exact half in binary, and it has to round away from zero to 1.3; plain printf
        // rounding would commonly give 1.2. The sign is written for a rise as well, even when the
        // figure rounds to 0.0.
        QCOMPARE(loudnessChangeText(1.25), std::string("+1.3 dB"));
        QCOMPARE(loudnessChangeText(-0.36), std::string("-0.4 dB"));
        // Values are rounded to hundredths and kept within 0 to 1. A value that isn't finite
        // becomes 0, and that includes positive infinity, which clamping alone would turn into 1.
        const struct {
            double value;
            double safe;
        } fractions[] = {{-0.2, 0}, {0, 0}, {0.004, 0}, {0.005, 0.01}, {0.424, 0.42}, {1, 1}, {1.7, 1},
                         {std::nan(""), 0}, {INFINITY, 0}, {-INFINITY, 0}};
        for (const auto& f : fractions) QCOMPARE(safeFraction(f.value), f.safe);
        // A whole number of seconds still carries ".0", so the text keeps a decimal part either
        // way.
        QCOMPARE(dateText(Date{757382400.25}), std::string("757382400.25"));
        QCOMPARE(dateText(Date{757382400}), std::string("757382400.0"));
    }

    void thinningKeepsBothEndsAndSpreadsEvenly() {
        std::vector<double> hundred;
        // Each value equals its own index, so the values kept show directly which entries were
        // picked: entry i of 40 comes from index i × 99 / 39, rounded.
        for (int i = 0; i < 100; ++i) hundred.push_back(i);
        const auto kept = thinned(hundred, 40);
        QCOMPARE(kept.size(), std::size_t(40));
        QCOMPARE(kept.front(), 0.0);
        QCOMPARE(kept.back(), 99.0);
        QCOMPARE(kept[1], 3.0);  // 99 / 39 = 2.54
        QCOMPARE(kept[13], 33.0); // 33.0 exactly
        QCOMPARE(kept[20], 51.0); // 50.77
        // A list of exactly the limit's length comes back unchanged.
        const std::vector<double> forty(hundred.begin(), hundred.begin() + 40);
        QCOMPARE(thinned(forty, 40), forty);
    }

    void theCalibrationPicturesBinTheirPointsWithASpanFloor() {
        auto calibrator = NoiseCalibrator::withoutMicrophone();
        // Two cells 4 dB apart: the louder stands 4 × 0.9 / 20 above the quieter, not at the top.
        calibrator->setLivePoints({{"a", 1200, 30, LivePoint::up},
                                   {"b", 1250, 32, LivePoint::up},
                                   {"c", 5800, 35, LivePoint::up},
                                   {"d", 5800, 35, LivePoint::down}});
        // Thirteen cells span the fans' range, numbered 0 to 12, so a fraction of 0.5 is cell 6.
        calibrator->setCurrentFraction(0.5);
        // The points at 1200 and 1250 rpm share the first cell, with a mean of 31 dB, 4 dB under
        // the 35 dB of the last. Cells without a point stay null. A pass counts its points against
        // the 13 cells: three upward ones give 3/13 = 0.23 and one downward gives 1/13 = 0.08.
        QVERIFY(sameJson(json::toJson(liveNoise(*calibrator, twoFans())), R"({
            "levels":[0.1,null,null,null,null,null,null,null,null,null,null,null,0.28],
            "current":6,"passes":[0.23,0.08]})"));
        // Without fans every point sits in the first cell.
        const auto noFans = liveNoise(*calibrator, {});
        QCOMPARE(noFans.levels[0], std::optional<double>(0.1));
        QVERIFY(std::all_of(noFans.levels.begin() + 1, noFans.levels.end(), [](auto v) { return !v; }));

        // Both ends are equally loud, so the span is 0 dB. Without a lower bound on the span the
        // scaling would divide by zero; with it every cell sits at the bottom value of 0.1. The
        // two points also fill the cells between them, unlike the live picture with its gaps.
        NoiseCalibration flat;
        flat.points = {{.fraction = 0, .rpms = {1200}, .level = 31}, {.fraction = 1, .rpms = {5800}, .level = 31}};
        const auto result = resultNoise(flat);
        QCOMPARE(result.levels, std::vector<std::optional<double>>(13, 0.1));
        QCOMPARE(result.passes, (std::vector<double>{1, 1}));
        QVERIFY(!result.current);
    }

    void runningCalibrationAndHealthCheck() {
        auto calibrator = NoiseCalibrator::withoutMicrophone();
        const Date now{757382484};
        calibrator->setStartedAt(Date{757382400});
        // 84 seconds have passed since the start at 42%, which makes 200 seconds in all and 116
        // left, rounded up to 2 minutes.
        calibrator->setProgress(0.42);
        calibrator->setCurrentFraction(0.5);
        calibrator->setActivity({CalibrationActivity::listening, 2});
        calibrator->setStage({CalibrationStage::sweep, false, 1});
        calibrator->setLivePoints({{"a", 1200, 30, LivePoint::up}});
        QVERIFY(sameJson(json::toJson(calibrationContent(*calibrator, twoFans(), now)), R"({
            "phase":"running","headline":"Listening, take 2","note":"About 2 min left","value":"50%",
            "valueLabel":"fan speed","compact":"42% done","progress":0.42,
            "noise":{"levels":[0.1,null,null,null,null,null,null,null,null,null,null,null,null],"current":6,
                     "passes":[0.08,0]}})"));

        // A fan whose range is empty, or whose speed is not a number, still gives an encodable picture.
        std::vector<Fan> fans = twoFans();
        // Minimum and maximum are equal here, so the position would be 0/0; it has to come out as
        // 0. The fan added after this one doesn't appear in the expected picture, which ends after
        // three.
        fans.push_back({2, 1996, 2000, 2000, 2000, false});
        fans.push_back({3, 4000, 1200, 5800, 4000, false});
        // The NaN has to become 0 in both rpm and position, because JSON has no way to write it as
        // a number.
        fans[1].actual = std::nan("");
        QVERIFY(sameJson(json::toJson(healthCheckContent(*calibrator, fans, now)), R"({
            "phase":"running","headline":"Listening, take 2","note":"About 2 min left","value":"2",
            "valueLabel":"min left","compact":"42% done","progress":0.42,
            "health":{"fans":[{"position":0.48,"rpm":3400},{"position":0,"rpm":0},{"position":0,"rpm":2000}],
                      "step":2}})"));
        calibrator->setProgress(0.04); // too early to tell the time left
        const auto early = healthCheckContent(*calibrator, fans, now);
        QVERIFY(!early.note && !early.value && !early.valueLabel);
    }

    void theHeadlineSaysWhatTheCalibrationDoes() {
        // The number means something different for each activity: for the test sound 0 is the
        // silence before it and higher values are its steps, while for listening it is the take.
        // The remaining activities ignore it.
        const std::pair<CalibrationActivity, const char*> texts[] = {
            {{CalibrationActivity::testSound, 0}, "Listening to silence"},
            {{CalibrationActivity::testSound, 2}, "Playing test sound, step 2 of 3"},
            {{CalibrationActivity::listening, 4}, "Listening, take 4"},
            {{CalibrationActivity::preparing, 0}, "Getting ready"},
            {{CalibrationActivity::waitingForFansToStop, 0}, "Waiting for the fans to stop"},
            {{CalibrationActivity::settling, 0}, "Waiting for the fans to settle"},
            {{CalibrationActivity::done, 0}, "Measured"},
        };
        for (const auto& [activity, text] : texts) QCOMPARE(calibrationHeadline(activity), std::string(text));
    }

    void theHealthStepFollowsTheStages() {
        using S = CalibrationStage;
        using A = CalibrationActivity;
        // The room stage moves from step 0 to 1 as soon as it listens or has made progress,
        // whichever comes first. The sweep's number separates steps 2 and 3. With the stage's flag
        // set, room and microphone count as step 4, so the display doesn't jump back near the end.
        const struct {
            S stage;
            A activity;
            double progress;
            int step;
        } cases[] = {
            {{S::microphone, false, 0}, {A::testSound, 1}, 0.01, 0}, {{S::room, false, 0}, {A::preparing, 0}, 0, 0},
            {{S::room, false, 0}, {A::listening, 1}, 0, 1},          {{S::room, false, 0}, {A::preparing, 0}, 0.02, 1},
            {{S::sweep, false, 1}, {A::settling, 0}, 0.2, 2},        {{S::sweep, false, 2}, {A::settling, 0}, 0.5, 3},
            {{S::refining, false, 0}, {A::settling, 0}, 0.8, 4},     {{S::verifying, false, 0}, {A::settling, 0}, 0.9, 4},
            {{S::room, true, 0}, {A::listening, 1}, 0.95, 4},        {{S::microphone, true, 0}, {A::testSound, 2}, 0.97, 4},
        };
        for (const auto& c : cases) QCOMPARE(healthStep(c.stage, c.activity, c.progress), c.step);
    }

    void finishedCalibrationAndHealthCheck() {
        NoiseCalibration result;
        result.fanCount = 2;
        result.points = {{.fraction = 0, .rpms = {1200, 1200}, .level = 20},
                         {.fraction = 0.5, .rpms = {3500, 3500}, .level = 30},
                         {.fraction = 1, .rpms = {5800, 5800}, .level = 38}};
        const auto calibration = calibrationResultContent(result, CalibrationRecord::Purpose::calibration, {});
        QCOMPARE(calibration.headline, std::string("Noise curve ready"));
        // The figure is the loudest level less the quietest: 38 − 20 = 18 dB.
        QCOMPARE(calibration.value, std::optional<std::string>("+18 dB"));
        QCOMPARE(calibration.valueLabel, std::optional<std::string>("loudest"));
        QCOMPARE(calibration.noise->levels.front(), std::optional<double>(0.1));
        // In a finished picture these 18 dB reach from 0.1 to the top, while the live picture
        // measures against 20 dB and would stop short of it.
        QCOMPARE(calibration.noise->levels.back(), std::optional<double>(1.0));
        // A first health check has nothing to compare with: no figure.
        QVERIFY(sameJson(json::toJson(calibrationResultContent(result, CalibrationRecord::Purpose::healthCheck, {})), R"({
            "phase":"finished","headline":"Check finished","note":"Open Aerlo to save the result.","compact":"",
            "progress":1.0})"));
    }

    void theBenchmarkWhileRunningAndWhenFinished() {
        Runner r;
        // No tick has run yet, so there is no temperature to show and `now` is an empty string.
        const auto first = benchmarkContent(r.runner, C);
        QCOMPARE(first.compact, "1/" + std::to_string(r.runner.schedule().size()));
        QCOMPARE(first.benchmark->now, std::string());
        QCOMPARE(first.benchmark->step, std::string("Cooling down"));
        QCOMPARE(first.benchmark->symbols, (std::vector<std::string>{"bolt.fill", "flame.fill", "repeat"}));
        QCOMPARE(first.benchmark->targetText, std::string("Target 70°"));
        QVERIFY(!first.benchmark->bars);
        // One character for each scheduled step, '0' for setup "00" and '3' for another one. It is
        // built from the runner's own schedule, so the test doesn't depend on the order or number
        // of steps.
        std::string setups;
        for (const auto& step : r.runner.schedule()) setups += step.setup == "00" ? '0' : '3';
        QCOMPARE(first.benchmark->setups, setups);

        r.run(600, 61.26);
        const auto later = benchmarkContent(r.runner, F);
        const auto& trace = later.benchmark->trace;
        QVERIFY(trace.size() > 2 && trace.size() <= 40);
        // The trace stays in Celsius, rounded to tenths, although this content is made for
        // Fahrenheit; the text in `now` is converted: 61.26 °C is 142.27 °F.
        QCOMPARE(trace.back(), 61.3);
        QCOMPARE(later.benchmark->now, std::string("142°"));
        QCOMPARE(later.value, std::optional<std::string>(std::to_string(minutesLeft(r.runner.remainingSeconds()))));
        QVERIFY(json::toJson(later).is_object());

        BenchmarkVerdict verdict;
        verdict.outcome = BenchmarkVerdict::Outcome::betterTracking;
        // Runs of the same setup are averaged: (2.0 + 2.2) / 2 = 2.1 and (1.2 + 1.4) / 2 = 1.3.
        // The change is (1.3 − 2.1) / 2.1, about −38%, written with the true minus sign U+2212 and
        // not the hyphen that loudnessChangeText() uses.
        verdict.runs = {{.setup = "00", .overDegreeMinutes = 2.0}, {.setup = "00", .overDegreeMinutes = 2.2},
                        {.setup = "11", .overDegreeMinutes = 1.2}, {.setup = "11", .overDegreeMinutes = 1.4}};
        const auto done = benchmarkResultContent(verdict, r.runner, C);
        QCOMPARE(done.value, std::optional<std::string>("\u221238%"));
        QCOMPARE(done.valueLabel, std::optional<std::string>("over target"));
        QVERIFY(sameJson(json::toJson(*done.benchmark->bars),
                         R"([{"name":"Standard","value":2.1},{"name":"Reduvovuviv Uzez+","value":1.3}])"));
        // With 0 for the standard setup there is nothing to take a percentage of, so the value is
        // left out.
        verdict.runs = {{.setup = "00", .overDegreeMinutes = 0}, {.setup = "11", .overDegreeMinutes = 0}};
        QVERIFY(!benchmarkResultContent(verdict, r.runner, C).value);
    }
};

// This main creates a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(LiveActivityContentTest)
#include "LiveActivityContentTest.moc"
