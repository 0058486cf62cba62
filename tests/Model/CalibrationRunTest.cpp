// The calibration run in virtual time: fans that go where they are told, a room whose loudness follows them
// (a 1 kHz tone into a real meter), a microphone check that answers with chosen readings, and a hold against
// idling that the test counts.

#include "CalibrationFakes.h"
#include "Formatting/Formatting.h"
#include "Noise/TakeAnalysis.h"
#include "Support/EventWait.h"

#include <QtTest>
#include <cmath>

using namespace aerlo;
using aerlo::testing::FakeHost;
using aerlo::testing::VirtualClock;

namespace {

// Fans at a standstill leave this level alone. Turning fans replace it rather than add to it, so
// it lies 10 dB under their slowest speed and 30 dB under their fastest.
constexpr double roomLevel = -70;
// The fans' loudness: 20 dB from their slowest to their fastest speed.
double fanLevel(double fraction) { return -60 + 20 * fraction; }

// Readings of the test sound stepping by `slope` x 10 dB, all well above a -80 dB floor.
MicrophoneCheck checkWithSlope(double slope, double offset = -5) {
    // At a played level of -35 the reading is -35 + offset, -40 by default. With slope 0.7, a
    // sound played 10 dB louder reads 7 dB louder, at -33. The offset moves all readings alike and
    // leaves the slope as it is, so two checks that differ in offset alone stand for a microphone
    // whose gain changed.
    std::vector<double> measured;
    for (double played : MicrophoneCheck::playedLevels) measured.push_back(-35 + offset + slope * (played + 35));
    return MicrophoneCheck::make(-80, measured, "Test Microphone", std::nullopt, std::nullopt, Date::now());
}

// Expected both when the host says it can't drive fans and when it lists none before the run
// starts. Fans that vanish later must give the next text instead.
const char* const helperMissing = "The helper must be installed to calibrate.";
const char* const machineGone = "Calibration stopped because the Mac stopped answering. Nothing was saved.";
// Expected for two different losses: frames that still arrive but hold only zeros, and frames that
// no longer arrive.
const char* const microphoneGone =
    "Calibration stopped because the microphone stopped sending sound. Nothing was saved.";

} // namespace

// Sound reaches the calibrator through the clock: each virtual sleep asks heard() for a level per
// sample, the tone turns it into frames, and the fake capture hands them to the real meter. Since
// heard() reads the host's fans, driving a fan changes what the next sleep sounds like. Tests
// steer a run by replacing loudness, extra, checks or host fields after init(), and by cancelling
// from inside the calibrator's signals, which stops it at an exact point without real waiting.
class CalibrationRunTest : public QObject {
    Q_OBJECT

    VirtualClock clock;
    FakeHost host;
    // Borrowed: the meter inside the calibrator owns the capture, so this and the tone's reference
    // are good only as long as that calibrator lives.
    aerlo::testing::FakeCapture* input = nullptr;
    std::optional<aerlo::testing::Tone> tone;
    std::unique_ptr<NoiseCalibrator> calibrator;

    bool accessGranted = true;
    // Once the list is used up its last entry answers again, so a single entry serves both checks
    // of a run. It must hold at least one, because the index is the smaller of checksRun and size
    // - 1.
    std::vector<MicrophoneCheck> checks; // the first and the second check's answers
    int checksRun = 0;
    std::vector<double> fastestFanAtChecks; // rpm, as each check starts
    int holds = 0, holdsReleased = 0;
    std::string holdReason;
    // Added to what the room sounds like while the calibrator does what it does now.
    std::function<double(double time)> extra;
    // Gets no value while the fans stand still, and otherwise their mean share of their range. It
    // returns the whole level in dBFS, room included.
    std::function<double(std::optional<double> fraction)> loudness;

    std::vector<std::string> notes;
    std::vector<double> progress;
    std::vector<CalibrationStage> stages;

    // The extra is added in decibels, so 20 makes everything 20 dB louder, and minus infinity
    // turns the amplitude into exactly zero. It is asked once per sample with that sample's own
    // time, which lets a sound begin or end in the middle of a sleep.
    double heard(double time) {
        return loudness(host.fraction()) + (extra ? extra(time) : 0);
    }

    CalibratorServices services() {
        CalibratorServices s;
        s.requestMicrophoneAccess = [this]() -> QCoro::Task<bool> { co_return accessGranted; };
        s.microphoneName = [] { return std::string("Test Microphone"); };
        // Answers from the list and leaves the meter alone, but still takes 4 x 1.3 = 5.2 s of
        // virtual time and reports steps 0 to 3. The fan speed is noted before the first wait, so
        // it shows whether the fans had already been stopped when the check was called.
        s.checkMicrophone = [this](NoiseMeter&, const TaskScope& scope,
                                   MicrophoneCheckProgress progress) -> QCoro::Task<MicrophoneCheck> {
            double fastest = 0;
            for (const auto& fan : host.fans) fastest = std::max(fastest, fan.actual);
            fastestFanAtChecks.push_back(fastest);
            for (int step = 0; step <= 3; ++step) {
                progress.testSoundStep(step);
                co_await scope(clock.sleep(1.3));
            }
            // A copy: co_return of an lvalue moves from it.
            MicrophoneCheck check = checks[std::size_t(std::min(checksRun++, int(checks.size()) - 1))];
            co_return check;
        };
        s.holdActivity = [this](const std::string& reason) -> std::shared_ptr<void> {
            ++holds;
            holdReason = reason;
            // A shared_ptr built from null with a deleter still counts its owners and runs the
            // deleter when the last one lets go, so this counts the release without any object to
            // hold. The pointer itself tests as false.
            return std::shared_ptr<void>(nullptr, [this](void*) { ++holdsReleased; });
        };
        return s;
    }

    // Runs until the phase leaves running.
    void runToEnd() {
        // It waits for the task and not for the phase: after a cancel the phase is already idle
        // while the fans are still being handed back, and checks on host.ended or the released
        // hold would come too early.
        calibrator->start(host);
        AERLO_TRY_VERIFY(!calibrator->hasTask());
    }

    // Fits one run since init(), as the counters add up. The fans are given back once even when
    // taking them was refused or never tried, so ended is 1 where begun may be 0. Holds are
    // compared with releases instead of with 1, which also covers a run that failed before taking
    // a hold.
    void expectFailure(const std::string& message) {
        QCOMPARE(calibrator->phase(), (CalibrationPhase{CalibrationPhase::failed, message}));
        QVERIFY(!calibrator->result());
        QCOMPARE(host.ended, 1);
        QCOMPARE(holdsReleased, holds);
        QVERIFY(!calibrator->meter().isRunning());
    }

private slots:
    // Qt Test calls this before each test function, and the table tests call it again for each
    // case. Replacing the calibrator also drops the signal connections a test or case made to the
    // old one.
    void init() {
        // The old calibrator goes first, so that whatever its end still does to the host or the
        // counters happens before they are set afresh.
        calibrator.reset();
        host = FakeHost();
        clock.time = 1000;
        accessGranted = true;
        checks = {checkWithSlope(1.0), checkWithSlope(1.0)};
        checksRun = holds = holdsReleased = 0;
        fastestFanAtChecks.clear();
        extra = nullptr;
        loudness = [](std::optional<double> fraction) { return fraction ? fanLevel(*fraction) : roomLevel; };
        notes.clear();
        progress.clear();
        stages.clear();

        auto capture = std::make_unique<aerlo::testing::FakeCapture>();
        input = capture.get();
        // The tone takes its reference before the capture moves into the meter. Moving the
        // unique_ptr changes the owner and not the object's address, so the reference stays good.
        tone.emplace(*capture);
        calibrator = std::make_unique<NoiseCalibrator>(std::make_unique<NoiseMeter>(std::move(capture)), services(),
                                                       clock);
        // The clock calls this before moving its time on, so the samples cover from to from +
        // seconds. While the capture has no tap the tone delivers nothing.
        clock.onSleep = [this](double from, double seconds) {
            tone->play(from, seconds, [this](double time) { return heard(time); });
        };
        // A note being cleared is a change too, but only texts are kept.
        connect(calibrator.get(), &NoiseCalibrator::noteChanged, this, [this] {
            if (calibrator->note()) notes.push_back(*calibrator->note());
        });
        connect(calibrator.get(), &NoiseCalibrator::progressChanged, this,
                [this] { progress.push_back(calibrator->progress()); });
        connect(calibrator.get(), &NoiseCalibrator::stageChanged, this,
                [this] { stages.push_back(calibrator->stage()); });
    }

    // The sweep's 26 steps are 13 speeds measured in each of two passes, which is why the result
    // has 13 points.
    void aCompleteRunInItsOrder() {
        runToEnd();
        QCOMPARE(calibrator->phase(), (CalibrationPhase{CalibrationPhase::finished, {}}));
        QCOMPARE(calibrator->totalSteps, 37);
        // Two checks, two rooms, 26 sweep speeds, no refining (the curve is smooth), three verifying speeds.
        QCOMPARE(calibrator->completedSteps, 33);
        QCOMPARE(progress.front(), 1.0 / 37);
        // Progress stops short of 1 because the total also counts steps this run had no need for:
        // 37 - 33 = 4.
        QCOMPARE(progress.back(), 33.0 / 37);
        QCOMPARE(holds, 1);
        QCOMPARE(holdsReleased, 1);
        QCOMPARE(holdReason, std::string("Aerlo is measuring fan noise"));
        QCOMPARE(host.begun, 1);
        QCOMPARE(host.ended, 1);
        QVERIFY(!calibrator->meter().isRunning());
        QVERIFY(!calibrator->liveLevel());
        QVERIFY(!calibrator->currentFraction());
        QVERIFY(notes.empty());
        // Each microphone check hears the fans stopped, the first too, though the run found them turning.
        QCOMPARE(fastestFanAtChecks, (std::vector<double>{0, 0}));

        using S = CalibrationStage;
        // The refining stage is announced even though it measures nothing here. The closing stages
        // mirror the opening ones, room before microphone, with the flag set to true; the last
        // number is the sweep's pass.
        const std::vector<CalibrationStage> order{{S::microphone, false, 0}, {S::room, false, 0}, {S::sweep, false, 1},
                                                  {S::sweep, false, 2},      {S::refining, false, 0},
                                                  {S::verifying, false, 0},  {S::room, true, 0},
                                                  {S::microphone, true, 0}};
        QCOMPARE(stages, order);

        const auto result = calibrator->result();
        QVERIFY(result);
        QCOMPARE(result->points.size(), std::size_t(13));
        QCOMPARE(result->microphone, std::string("Test Microphone"));
        QCOMPARE(result->fanCount, 2);
        QCOMPARE(result->isWeighted, std::optional<bool>(true));
        QCOMPARE(result->microphoneCheck, std::optional<MicrophoneCheck>(checks[0]));
        QVERIFY(result->microphoneDrift && std::abs(*result->microphoneDrift) < 1e-9);
        QVERIFY(result->room && std::abs(*result->room - roomLevel) < 0.1);
        QVERIFY(result->roomDrift && *result->roomDrift < 0.1);
        QVERIFY(result->accuracy && *result->accuracy < 0.3);
        // Each point is the room-corrected loudness of its speed.
        for (const auto& point : result->points) {
            // The tone's level is what the microphone hears with the room in it, so the expected
            // value needs the same room correction as the result.
            const double expected = roomCorrected(fanLevel(point.fraction), roomLevel);
            QVERIFY2(std::abs(point.level - expected) < 0.1, std::to_string(point.fraction).c_str());
            QVERIFY(point.passDifference && *point.passDifference < 0.1);
            QCOMPARE(point.isNearRoom, std::optional<bool>(false));
        }
        // 26 sweep readings and the three verifying ones, which come last. Those agreed with the
        // curve, so they show up here but add no points to the result.
        QCOMPARE(calibrator->livePoints().size(), std::size_t(29));
        QCOMPARE(calibrator->livePoints().back().kind, LivePoint::check);

        // A second run starts from nothing: its first step is 1/37 again.
        progress.clear();
        // Run without init(), so the signals are still connected and only progress was cleared.
        // Its first entry is the reset to 0, which is why the next line looks at the second.
        runToEnd();
        QCOMPARE(progress[1], 1.0 / 37); // after the reset to 0
    }

    void passesThatDisagreeAreMeasuredAgain() {
        // The way down hears the middle speed 1.2 dB louder and a third reading 0.5 dB louder; a quarter 0.9 dB
        // louder, which is close enough. Re-measures come after both sweeps, with every live point in.
        extra = [this](double) {
            // The first pass hears the plain fan level. The middle speed then reads +0, +1.2 and,
            // measured again, +0.5, whose median is +0.5. The quarter reads +0 and +0.9, stays
            // within 1 dB and keeps the quieter +0. This relies on the stage still being the
            // second pass during the third reading; otherwise that would read +0 and so would the
            // median.
            const auto fraction = calibrator->currentFraction();
            if (!fraction || calibrator->stage() != CalibrationStage{CalibrationStage::sweep, false, 2}) return 0.0;
            // 13 speeds in two passes make 26 live points, so from then on a sweep reading is a
            // repeat.
            const bool again = calibrator->livePoints().size() >= 26;
            // Exact comparison works because the sweep goes in twelfths, and 6/12 and 3/12 have
            // exact binary values.
            if (*fraction == 0.5) return again ? 0.5 : 1.2;
            if (*fraction == 0.25) return 0.9;
            return 0.0;
        };
        checks[1] = checkWithSlope(1.0, -3.2); // the microphone got 1.8 dB louder
        runToEnd();
        QCOMPARE(calibrator->phase(), (CalibrationPhase{CalibrationPhase::finished, {}}));
        // One more than the usual 37: the repeated speed adds its own step to the total.
        QCOMPARE(calibrator->totalSteps, 38);
        const auto remeasured = "The two passes differed at " + formatPercent(0.5) + ", so it's measured again.";
        QCOMPARE(std::count(notes.begin(), notes.end(), remeasured), 1);
        QCOMPARE(notes.back(), std::string("The microphone's level changed by 1.8 dB during calibration."));

        const auto& points = calibrator->result()->points;
        const auto middle = std::find_if(points.begin(), points.end(), [](const auto& p) { return p.fraction == 0.5; });
        const double base = roomCorrected(fanLevel(0.5), roomLevel);
        // The difference stays that of the two passes; the third reading changes the level but not
        // this.
        QVERIFY(std::abs(*middle->passDifference - 1.2) < 0.05);
        QVERIFY(std::abs(middle->level - (base + 0.5)) < 0.05); // the median of the three
        // Within 1 dB the quieter pass counts.
        const auto quarter = std::find_if(points.begin(), points.end(), [](const auto& p) { return p.fraction == 0.25; });
        QVERIFY(std::abs(quarter->level - roomCorrected(fanLevel(0.25), roomLevel)) < 0.05);
        QCOMPARE(calibrator->result()->microphoneDrift.has_value(), true);
        QVERIFY(std::abs(*calibrator->result()->microphoneDrift - 1.8) < 1e-9);
    }

    void aCheckFarOffTheCurveJoinsIt() {
        // The first verifying speed sounds 2.5 dB above the curve, the others 0.5 dB.
        int checked = 0;
        connect(calibrator.get(), &NoiseCalibrator::livePointsChanged, this, [&] {
            if (!calibrator->livePoints().empty() && calibrator->livePoints().back().kind == LivePoint::check) ++checked;
        });
        // The count goes up when a verifying reading is published, so the first speed hears +2.5
        // dB for its whole reading and the later ones +0.5 dB. Only the first is far enough off to
        // join the curve, giving 13 + 1 points.
        extra = [&](double) { return calibrator->stage().kind == CalibrationStage::verifying ? (checked == 0 ? 2.5 : 0.5) : 0.0; };
        runToEnd();
        QCOMPARE(checked, 3);
        const auto& points = calibrator->result()->points;
        QCOMPARE(points.size(), std::size_t(14));
        QVERIFY(std::is_sorted(points.begin(), points.end(),
                               [](const auto& a, const auto& b) { return a.fraction < b.fraction; }));
        QCOMPARE(notes.size(), std::size_t(1));
        // Only the first digit is fixed, since the rest depends on the measured level and on the
        // curve between its points.
        QVERIFY2(notes[0].starts_with("The curve was 2.") && notes[0].ends_with(", so that speed is added."),
                 notes[0].c_str());
        // The added point is the one measured, not a sweep fraction.
        const auto added = std::find_if(points.begin(), points.end(), [](const auto& p) {
            // A sweep speed times 12 is a whole number, as 0.25 gives 3. A speed of 0.3 would give
            // 3.6, which is 0.4 away from one, so it can't come from the sweep. The small margin
            // absorbs rounding.
            return std::abs(p.fraction * 12 - std::round(p.fraction * 12)) > 1e-6;
        });
        QVERIFY(added != points.end());
        QVERIFY(notes[0].find(formatPercent(added->fraction)) != std::string::npos);
    }

    void theMicrophoneCheckDecidesWhetherToGoOn() {
        // The slopes sit on both sides of the limits: 0.85 and 1.15 pass silently, 0.7 and 1.2
        // earn a note, and 0.69 ends the run.
        struct Case {
            MicrophoneCheck check;
            std::optional<std::string> note; // none: no note
            std::string failure;             // empty: the run goes on
        };
        // One reading lies below the -40 dB floor and the others just 2 and 7 dB above it. They
        // rise by only 6 dB a step on average, which would end the run if it were judged as a
        // slope, so this also shows that unclear readings are set aside first.
        MicrophoneCheck unclear = MicrophoneCheck::make(-40, {-45, -38, -33}, "Test Microphone", {}, {}, Date::now());
        const Case cases[] = {
            {checkWithSlope(1.0), std::nullopt, {}},
            {checkWithSlope(0.85), std::nullopt, {}},
            {checkWithSlope(1.15), std::nullopt, {}},
            {checkWithSlope(0.7), "10 dB steps read as 7.0 dB. The microphone may be adjusting its own level.", {}},
            {checkWithSlope(1.2), "10 dB steps read as 12.0 dB. The microphone may be adjusting its own level.", {}},
            {unclear, "The microphone couldn't hear the test sound clearly, so its check is skipped.", {}},
            {checkWithSlope(0.69), std::nullopt,
             "The microphone is adjusting its own level (10 dB steps read as 6.9 dB), so it can't measure fan noise "
             "reliably. Try another microphone."},
        };
        for (const auto& c : cases) {
            init();
            checks = {c.check};
            // Stop as soon as the room is measured: by then the check has been judged.
            connect(calibrator.get(), &NoiseCalibrator::stageChanged, this, [this] {
                // Cancelling leaves the phase idle, which tells a run that was allowed to go on
                // from one the check ended: that one never reaches the sweep and is failed.
                if (calibrator->stage().kind == CalibrationStage::sweep) calibrator->cancel();
            });
            runToEnd();
            QCOMPARE(calibrator->lastCheck(), std::optional<MicrophoneCheck>(c.check));
            if (!c.failure.empty()) {
                expectFailure(c.failure);
                continue;
            }
            QCOMPARE(calibrator->phase(), (CalibrationPhase{CalibrationPhase::idle, {}}));
            if (c.note) QCOMPARE(notes, std::vector<std::string>{*c.note});
            else QVERIFY(notes.empty());
        }
    }

    void failuresEndTheRunWithTheirText() {
        struct Case {
            const char* name;
            // Applied after init(), which would undo anything set earlier, and given the fixture
            // because the table's entries capture nothing.
            std::function<void(CalibrationRunTest&)> arrange;
            std::string message;
            // Whether beginCalibration succeeded. It is true for an input that won't start, so the
            // fans are taken before the meter is started.
            bool fansTaken;
        };
        const Case cases[] = {
            {"no access", [](auto& t) { t.accessGranted = false; },
             "Aerlo needs microphone access. Allow it under Privacy & Security › Microphone in System Settings.", false},
            {"helper not ready", [](auto& t) { t.host.ready = false; }, helperMissing, false},
            {"no fans", [](auto& t) { t.host.fans.clear(); }, helperMissing, false},
            {"fans refused", [](auto& t) { t.host.beginRefusal = "Helper unavailable: no answer"; },
             "Helper unavailable: no answer", false},
            {"no input", [](auto& t) { t.input->failStart = true; }, "input refused", true},
            {"loud room", [](auto& t) { t.loudness = [](std::optional<double> f) { return f ? -20.0 : -29.5; }; },
             "It's too loud to calibrate. Try again somewhere quieter.", true},
            {"speed refused", [](auto& t) { t.host.refusal = "The fan refused."; }, "The fan refused.", true},
            {"other sounds",
             [](auto& t) {
                 // A loud sound 0.4 s of every second once the sweep begins: every take is interrupted.
                 t.extra = [&t](double time) {
                     // Bursts are placed by the sample's own time, so they fall inside the
                     // readings. A level raised all the time would only sound like louder fans.
                     return t.calibrator->stage().kind == CalibrationStage::sweep && std::fmod(time, 1.0) < 0.4 ? 20.0
                                                                                                               : 0.0;
                 };
             },
             "Other sounds kept interrupting. Try again when the room is quiet.", true},
            // The machine or the microphone goes away once the sweep has begun: the run stops at once, saying why.
            {"machine gone",
             [](auto& t) {
                 // An empty fan list means a missing helper before the run, but a machine that
                 // stopped answering once the run is under way.
                 QObject::connect(t.calibrator.get(), &NoiseCalibrator::stageChanged, &t, [&t] {
                     if (t.calibrator->stage().kind == CalibrationStage::sweep) t.host.fans.clear();
                 });
             },
             machineGone, true},
            {"microphone silent",
             [](auto& t) {
                 t.extra = [&t](double) {
                     // The level becomes minus infinity, so frames keep arriving with every sample
                     // at zero.
                     return t.calibrator->stage().kind == CalibrationStage::sweep ? -HUGE_VAL : 0.0;
                 };
             },
             microphoneGone, true},
            {"microphone stopped",
             [](auto& t) {
                 QObject::connect(t.calibrator.get(), &NoiseCalibrator::stageChanged, &t, [&t] {
                     // Without the callback no frames arrive, while virtual time still moves on
                     // with each sleep.
                     if (t.calibrator->stage().kind == CalibrationStage::sweep) t.clock.onSleep = nullptr;
                 });
             },
             microphoneGone, true},
            {"fans too quiet", [](auto& t) { t.loudness = [](std::optional<double> f) { return f ? -50.0 : -70.0; }; },
             "The fans weren't loud enough for the microphone to tell speeds apart. Move closer to the Mac and try "
             "again.",
             true},
        };
        for (const auto& c : cases) {
            init();
            c.arrange(*this);
            runToEnd();
            // Checked here first because this names the case when it fails, which expectFailure
            // can't do.
            QVERIFY2(calibrator->phase().message == c.message, c.name);
            expectFailure(c.message);
            QVERIFY2(host.begun == (c.fansTaken ? 1 : 0), c.name);
        }

        // A room just under the limit, and fans that never stop, are no reason to give up.
        for (auto arrange : std::vector<std::function<void()>>{
                 [this] { loudness = [](std::optional<double> f) { return f ? -20.0 : -30.5; }; },
                 [this] { host.stopWhenReleased = false; }}) {
            init();
            arrange();
            connect(calibrator.get(), &NoiseCalibrator::stageChanged, this, [this] {
                if (calibrator->stage().kind == CalibrationStage::sweep) calibrator->cancel();
            });
            runToEnd();
            QCOMPARE(calibrator->phase(), (CalibrationPhase{CalibrationPhase::idle, {}}));
        }
        // This and the next check read what the last arrangement left behind, the fans that never
        // stop, so that one must stay last in the list.
        QVERIFY(!calibrator->room());
        QCOMPARE(notes.back(), std::string("The fans didn't stop, so room noise can't be measured separately and "
                                           "stays in the results."));
    }

    void stopGivesIdleWithTheFansBack() {
        connect(calibrator.get(), &NoiseCalibrator::livePointsChanged, this, [this] {
            if (calibrator->livePoints().size() == 3) calibrator->cancel();
        });
        runToEnd();
        QCOMPARE(calibrator->phase(), (CalibrationPhase{CalibrationPhase::idle, {}}));
        QCOMPARE(host.ended, 1);
        QCOMPARE(holds, 1);
        QCOMPARE(holdsReleased, 1);
        QVERIFY(!calibrator->result());
        QVERIFY(!calibrator->meter().isRunning());
        // What was measured stays on show.
        QCOMPARE(calibrator->stage(), (CalibrationStage{CalibrationStage::sweep, false, 1}));
        // Exactly three: no reading is added after the cancel.
        QCOMPARE(calibrator->livePoints().size(), std::size_t(3));
    }

    void startWhileRunningChangesNothing() {
        std::vector<LivePoint> points;
        int steps = 0;
        connect(calibrator.get(), &NoiseCalibrator::livePointsChanged, this, [&] {
            // Start is called from inside the run's own signal, when there is one point to lose. A
            // failing comparison in here leaves only the lambda, so the run would then go on to
            // its end uncancelled.
            if (calibrator->livePoints().size() != 1) return;
            points = calibrator->livePoints();
            steps = calibrator->completedSteps;
            calibrator->start(host);
            QCOMPARE(calibrator->livePoints(), points);
            QCOMPARE(calibrator->completedSteps, steps);
            calibrator->cancel();
        });
        runToEnd();
        // Shows that the handler really ran; without it the test could pass having compared
        // nothing.
        QCOMPARE(points.size(), std::size_t(1));
        QCOMPARE(holds, 1);
        QCOMPARE(host.begun, 1);
    }

    // Stop then Start (or Try Again) while the fans are still being handed back: the old end would restore
    // the user's control under the new run, so nothing starts until it is done.
    void noRunStartsWhileTheLastOneEnds() {
        // endCalibration waits on the gate until open.finish, which holds the calibrator between
        // its idle phase and the end of its task.
        auto [gate, open] = Pending<bool>::make();
        host.endGate = gate;
        connect(calibrator.get(), &NoiseCalibrator::livePointsChanged, this, [this] {
            if (calibrator->livePoints().size() == 2) calibrator->cancel();
        });
        calibrator->start(host);
        AERLO_TRY_VERIFY(calibrator->isEnding());
        QCOMPARE(calibrator->phase().kind, CalibrationPhase::idle);
        calibrator->start(host);
        // Real time, unlike the sleeps of the run: it lets the event loop turn, so a start that
        // was merely put off would show.
        QTest::qWait(50);
        QCOMPARE(calibrator->phase().kind, CalibrationPhase::idle);
        QCOMPARE(host.begun, 1);

        open.finish(true);
        AERLO_TRY_VERIFY(!calibrator->hasTask());
        QVERIFY(!calibrator->isEnding());
        host.endGate.reset();
        // Otherwise the next run would be cancelled at its second point as well. The connections
        // made in init() are to other signals and stay.
        disconnect(calibrator.get(), &NoiseCalibrator::livePointsChanged, this, nullptr);
        runToEnd();
        QCOMPARE(calibrator->phase().kind, CalibrationPhase::finished);
        // The order is what matters: the second begin comes after the first end is done.
        QCOMPARE(host.events,
                 (std::vector<std::string>{"begin", "end starts", "end done", "begin", "end starts", "end done"}));
    }

    void theStandAloneMicrophoneCheck() {
        // A run cannot start while the check has the meter.
        auto checking = calibrator->checkMicrophone();
        // The coroutine runs as soon as it is called, up to its first real wait, so the meter is
        // already claimed before anything waits for the task.
        QVERIFY(calibrator->isCheckingMicrophone());
        calibrator->start(host);
        QCOMPARE(calibrator->phase(), (CalibrationPhase{CalibrationPhase::idle, {}}));
        QVERIFY(!calibrator->hasTask());
        QCoro::waitFor(std::move(checking));
        QVERIFY(!calibrator->isCheckingMicrophone());
        QCOMPARE(calibrator->lastCheck(), std::optional<MicrophoneCheck>(checks[0]));
        QVERIFY(!calibrator->checkError());
        QVERIFY(!calibrator->meter().isRunning());
        QVERIFY(!calibrator->liveLevel());
        // A check on its own neither takes the fans nor gives them back, and it shows no stage of
        // a run.
        QCOMPARE(host.begun + host.ended, 0);
        QVERIFY(stages.empty());

        accessGranted = false;
        QCoro::waitFor(calibrator->checkMicrophone());
        QCOMPARE(calibrator->checkError(),
                 std::optional<std::string>("Aerlo needs microphone access. Allow it under Privacy & Security › "
                                            "Microphone in System Settings."));
        accessGranted = true;
        input->failStart = true;
        QCoro::waitFor(calibrator->checkMicrophone());
        QCOMPARE(calibrator->checkError(), std::optional<std::string>("input refused"));

        // No check while a run measures.
        input->failStart = false;
        calibrator->start(host);
        QCoro::waitFor(calibrator->checkMicrophone());
        // The error left by the previous check doubles as a marker: a check that is turned away
        // neither clears it nor writes its own.
        QCOMPARE(calibrator->checkError(), std::optional<std::string>("input refused")); // untouched
        QCOMPARE(calibrator->phase().kind, CalibrationPhase::running);
        QVERIFY(calibrator->meter().isRunning()); // the refused check left the run's meter alone
        // The run is ended and waited for, so that it doesn't outlive the test that started it.
        calibrator->cancel();
        AERLO_TRY_VERIFY(!calibrator->hasTask());
    }
};

// The coroutines and the waiting macros need an event loop but no display, so an application
// without a GUI is enough. The include below brings in the meta-object code that a Q_OBJECT class
// declared in a source file needs.
QTEST_GUILESS_MAIN(CalibrationRunTest)
#include "CalibrationRunTest.moc"
