// The calibrator's measuring in virtual time: a clock that jumps, fans that go where they are told, and a
// real meter hearing a 1 kHz tone whose level the test sets for every take.

#include "Model/NoiseCalibrator.h"

#include "CalibrationFakes.h"
#include "Noise/TakeAnalysis.h"
#include "Support/EventWait.h"

#include <QtTest>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

using namespace aerlo;
using aerlo::testing::FakeHost;
using aerlo::testing::VirtualClock;

namespace {

template <class T> struct Outcome {
    std::optional<T> value;
    std::string error;
};

template <class T> QCoro::Task<> attempt(QCoro::Task<T> task, Outcome<T>& outcome) {
    try {
        outcome.value = co_await std::move(task);
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
}

} // namespace

class NoiseCalibratorTest : public QObject {
    Q_OBJECT

    VirtualClock clock;
    FakeHost host;
    aerlo::testing::FakeCapture* input = nullptr;
    std::optional<aerlo::testing::Tone> tone;
    std::unique_ptr<NoiseCalibrator> calibrator;
    // The tone's level while take `n` (from 1) is heard, and outside takes.
    std::function<double(int take, double time)> level;

    void hear(double from, double seconds) {
        const auto& activity = calibrator->activity();
        const int take = activity.kind == CalibrationActivity::listening ? activity.number : 0;
        tone->play(from, seconds, [&](double time) { return level(take, time); });
    }

private slots:
    void init() {
        host = FakeHost();
        clock.time = 1000;
        level = [](int, double) { return -50.0; };
        auto capture = std::make_unique<aerlo::testing::FakeCapture>();
        input = capture.get();
        tone.emplace(*capture);
        calibrator = std::make_unique<NoiseCalibrator>(std::make_unique<NoiseMeter>(std::move(capture)),
                                                       CalibratorServices{}, clock);
        calibrator->meter().start();
        clock.onSleep = [this](double from, double seconds) { hear(from, seconds); };
        hear(clock.time, 0.5); // the filter settles
    }

    void settlesFourAndAHalfSecondsAfterTheFansAreSet() {
        QCoro::waitFor(host.driveFansForCalibration(0.5));
        const double start = clock.time;
        QCoro::waitFor(calibrator->waitForFansToSettle(host, 0.5, TaskScope()));
        QCOMPARE(clock.time - start, 4.5);

        // Fans that never reach their speed are listened to anyway after about 31.5 s.
        host.fans[0].actual = 100;
        const double stuck = clock.time;
        QCoro::waitFor(calibrator->waitForFansToSettle(host, 0.5, TaskScope()));
        QCOMPARE(clock.time - stuck, 31.5);

        // Without fans: three polls and the pause.
        host.fans.clear();
        const double none = clock.time;
        QCoro::waitFor(calibrator->waitForFansToSettle(host, 0.5, TaskScope()));
        QCOMPARE(clock.time - none, 3 * 0.75 + 1.5);
    }

    void takesStopOnceTheyAgree() {
        struct Case {
            std::vector<double> levels; // of takes 1, 2, ...
            std::size_t takes;
        };
        const Case cases[] = {{{-40.0, -40.5, -40.2}, 3},                      // standard error 0.145
                              {{-40.0, -41.0, -40.2, -40.3}, 4},               // 0.306 after three
                              {{-40, -43, -40, -43, -40, -43, -40, -43}, 6}};  // never steady: six
        for (const auto& c : cases) {
            level = [&](int take, double) { return take >= 1 ? c.levels[std::size_t(take - 1)] : -60.0; };
            TaskScope scope;
            const auto heard = QCoro::waitFor(calibrator->listen(std::nullopt, scope));
            QCOMPARE(calibrator->takes().size(), c.takes);
            std::vector<double> expected(c.levels.begin(), c.levels.begin() + std::ptrdiff_t(c.takes));
            QVERIFY(std::abs(heard.rawLevel - medianLevel(expected)) < 0.05);
        }
    }

    void otherSoundsInterruptUntilTheFourthFails() {
        // A loud sound for 0.4 s of every second: too many windows screened out. The first three takes
        // (2.1 s each) hear it, the fourth is clean.
        const double start = clock.time;
        auto loudSpells = [](double time) { return std::fmod(time, 1.0) < 0.4 ? -30.0 : -50.0; };
        level = [&](int, double time) { return time - start < 3 * 2.1 ? loudSpells(time) : -50.0; };
        calibrator->setNote(std::nullopt);
        const auto heard = QCoro::waitFor(calibrator->listen(std::nullopt, TaskScope()));
        QCOMPARE(calibrator->note(), std::optional<std::string>("Another sound was filtered out. Listening again."));
        QVERIFY(std::abs(heard.rawLevel + 50) < 0.1);

        level = [&](int, double time) { return loudSpells(time); };
        Outcome<NoiseCalibrator::Heard> outcome;
        QCoro::waitFor(attempt(calibrator->listen(std::nullopt, TaskScope()), outcome));
        QCOMPARE(outcome.error, std::string("Other sounds kept interrupting. Try again when the room is quiet."));
    }

    // A busy machine hands the sound over in bursts 1.9 s apart, and its audio server runs dry for a quarter of
    // every second (digital silence): no other sound is to blame, and the speed is heard at its level. The same
    // machine in a room with other sounds still fails for the room's sake.
    void aBusyMachinesLateAndBrokenSoundIsNotAnotherSound() {
        aerlo::testing::FakeCapture server;
        std::vector<float> held;
        server.tap = [&](const float* samples, std::size_t frames, int) {
            held.insert(held.end(), samples, samples + frames);
        };
        aerlo::testing::Tone source(server);
        double lastBurst = clock.time;
        std::function<double(double)> room = [](double) { return -50.0; };
        clock.onSleep = [&](double from, double seconds) {
            source.play(from, seconds, [&](double time) {
                return std::fmod(time, 1.0) < 0.25 ? -std::numeric_limits<double>::infinity() : room(time);
            });
            if (from + seconds - lastBurst < 1.9) return;
            input->deliver(held, 1);
            held.clear();
            lastBurst = from + seconds;
        };
        Outcome<NoiseCalibrator::Heard> busy;
        QCoro::waitFor(attempt(calibrator->listen(std::nullopt, TaskScope()), busy));
        QVERIFY2(busy.value, busy.error.c_str());
        QVERIFY2(std::abs(busy.value->rawLevel + 50) < 0.1, std::to_string(busy.value->rawLevel).c_str());
        QVERIFY(calibrator->takes().size() >= 3);

        room = [](double time) { return std::fmod(time, 1.0) >= 0.5 && std::fmod(time, 1.0) < 0.9 ? -30.0 : -50.0; };
        Outcome<NoiseCalibrator::Heard> outcome;
        QCoro::waitFor(attempt(calibrator->listen(std::nullopt, TaskScope()), outcome));
        QCOMPARE(outcome.error, std::string("Other sounds kept interrupting. Try again when the room is quiet."));
    }

    void measuresTheRoomThenASpeed() {
        level = [&](int, double) {
            double rpm = 0;
            for (const auto& fan : host.fans) rpm += fan.actual / double(host.fans.size());
            return rpm < 50 ? -60.0 : -60 + 50 * std::log10(rpm / 1000);
        };
        calibrator->totalSteps = 37;
        const auto room = QCoro::waitFor(calibrator->measureRoom(host, false, TaskScope()));
        QVERIFY(room && std::abs(*room + 60) < 0.1);
        QCOMPARE(calibrator->room(), room);
        QVERIFY(calibrator->roomSpectrum);
        QCOMPARE(calibrator->stage(), (CalibrationStage{CalibrationStage::room, false, 0}));

        const auto point = QCoro::waitFor(calibrator->measureSpeed(host, LivePoint::up, 1.0, TaskScope()));
        QCOMPARE(point.rpms, (std::vector<double>{5800, 6200}));
        const double raw = -60 + 50 * std::log10(6000 / 1000.0);
        QVERIFY(std::abs(point.level - roomCorrected(raw, *room)) < 0.1);
        QCOMPARE(point.isNearRoom, std::optional<bool>(false));
        QVERIFY(point.tonality);
        QCOMPARE(calibrator->livePoints().size(), std::size_t(1));
        QCOMPARE(calibrator->livePoints()[0].rpm, 6000.0);
        QCOMPARE(calibrator->activity(), (CalibrationActivity{CalibrationActivity::done, 0}));
        QCOMPARE(calibrator->completedSteps, 2);

        // Fans that will not stop: a note, no room, the step still counts.
        host.stopWhenReleased = false;
        const auto none = QCoro::waitFor(calibrator->measureRoom(host, true, TaskScope()));
        QVERIFY(!none);
        QCOMPARE(calibrator->note(), std::optional<std::string>("The fans didn't stop, so room noise can't be "
                                                                "measured separately and stays in the results."));
        QCOMPARE(calibrator->completedSteps, 3);
        QCOMPARE(calibrator->room(), room); // the repeat at the end leaves the room as it was

        // A refused drive ends the speed with the helper's text.
        host.refusal = "The helper refused.";
        Outcome<NoiseCalibration::Point> refused;
        QCoro::waitFor(attempt(calibrator->measureSpeed(host, LivePoint::up, 0.5, TaskScope()), refused));
        QCOMPARE(refused.error, std::string("The helper refused."));
    }

    // An audio server that takes seconds to answer never holds the interface thread: the name and volume are
    // asked on a thread of their own, one question at a time, and land when the answer comes.
    void theInputIsAskedOffTheInterfaceThread() {
        std::mutex lock;
        std::condition_variable answered;
        bool serverAnswers = false;
        std::atomic<int> questions = 0;
        std::atomic<bool> askedOnThisThread = false;
        const auto mainThread = std::this_thread::get_id();
        CalibratorServices services;
        services.microphoneName = [&] {
            ++questions;
            askedOnThisThread = std::this_thread::get_id() == mainThread;
            std::unique_lock held(lock);
            answered.wait_for(held, aerlo::testing::eventWait, [&] { return serverAnswers; });
            return std::string("USB Microphone");
        };
        services.inputVolume = [] { return std::optional(InputVolume{0.75, -6.0}); };
        calibrator = std::make_unique<NoiseCalibrator>(
            std::make_unique<NoiseMeter>(std::make_unique<aerlo::testing::FakeCapture>()), services, clock);

        calibrator->refreshInput();
        calibrator->refreshInput(); // one question at a time
        QCOMPARE(calibrator->microphoneName(), std::string("Microphone"));
        AERLO_TRY_COMPARE(questions.load(), 1); // the worker may take a while to start on a busy machine
        QTest::qWait(100);
        QCOMPARE(questions.load(), 1);
        {
            std::lock_guard held(lock);
            serverAnswers = true;
        }
        answered.notify_all();
        AERLO_TRY_COMPARE(calibrator->microphoneName(), std::string("USB Microphone"));
        QVERIFY(calibrator->inputVolume() == std::optional(InputVolume{0.75, -6.0}));
        QVERIFY(!askedOnThisThread);

        // Asked again only once the answer is a second old.
        calibrator->refreshInput();
        QTest::qWait(50);
        QCOMPARE(questions.load(), 1);
        clock.time += 1.5;
        calibrator->refreshInput();
        AERLO_TRY_COMPARE(questions.load(), 2);
        calibrator.reset(); // its queue uses this test's locals
    }

    void progressAndReset() {
        calibrator->totalSteps = 37;
        for (int i = 0; i < 37; ++i) calibrator->completeStep();
        QCOMPARE(calibrator->progress(), 0.99);
        calibrator->completeStep();
        QCOMPARE(calibrator->progress(), 0.99);

        calibrator->setStartedAt(Date{0});
        calibrator->setProgress(0.05);
        QVERIFY(!calibrator->remainingTime(Date{100}));
        calibrator->setProgress(0.5);
        QCOMPARE(calibrator->remainingTime(Date{200}), std::optional<double>(200));

        calibrator->setPhase({CalibrationPhase::running, {}});
        calibrator->setNote("kept");
        calibrator->reset();
        QCOMPARE(calibrator->note(), std::optional<std::string>("kept"));
        calibrator->setPhase({CalibrationPhase::finished, {}});
        calibrator->reset();
        QCOMPARE(calibrator->phase(), (CalibrationPhase{CalibrationPhase::idle, {}}));
        QCOMPARE(calibrator->progress(), 0.0);
        QVERIFY(!calibrator->note());
    }
};

QTEST_GUILESS_MAIN(NoiseCalibratorTest)
#include "NoiseCalibratorTest.moc"
