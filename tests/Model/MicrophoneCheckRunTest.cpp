// The microphone check against a real simulated Mac on a private audio server: its test sound goes out
// through the simulated Mac's speakers and comes back through its microphone.

#include "Model/MicrophoneCheckRun.h"
#include "Platform/Audio/PulseAudioDevices.h"
#include "Platform/Audio/PulseCapture.h"
#include "Platform/Audio/PulsePlayback.h"
#include "Support/PrivateAudioServer.h"
#include "Support/SimulatedMac.h"

#include <QTimer>
#include <QtTest>

using namespace aerlo;
using aerlo::testing::PrivateAudioServer;
using aerlo::testing::SimulatedMac;

namespace {

// Runs the check from start to finish, cancels it in the middle of a sound, and runs it where no
// built-in speakers are found. Each test hands the coroutine to `attempt`, which turns its three
// ways of ending into one of these fields, and blocks in `waitFor` while the event loop runs.
// `init` sets the speakers to a known volume, and each test ends by asking the server whether that
// volume is back.
struct Outcome {
    std::optional<MicrophoneCheck> check;
    bool cancelled = false;
    std::string error;
};

// Catches what the task throws, so `waitFor` returns normally and the test can examine the ending.
// A cancellation has its own handler ahead of the general one, so it sets the flag and leaves
// `error` empty.
QCoro::Task<> attempt(QCoro::Task<MicrophoneCheck> task, Outcome& outcome) {
    try {
        outcome.check = co_await std::move(task);
    } catch (const TaskCancelled&) {
        outcome.cancelled = true;
    } catch (const std::exception& error) {
        outcome.error = error.what();
    }
}

} // namespace

class MicrophoneCheckRunTest : public QObject {
    Q_OBJECT

    std::optional<PrivateAudioServer> audio;
    std::optional<SimulatedMac> mac;
    std::optional<PulseAudioDevices> devices;
    std::string speakers;

    // The server keeps volumes in steps of 1/65536.
    bool speakersAt(double volume) {
        // A volume that can't be read becomes -1, which is at least 1 away from the volumes asked
        // about here, so it fails the comparison. The tolerance of 1e-4 spans about six of the
        // server's steps.
        return std::abs(devices->volumeScalar(speakers, AudioScope::output).value_or(-1) - volume) < 1e-4;
    }

private slots:
    void init() {
        // The server comes first because the simulated Mac and the device list are set up against
        // it; `cleanup` takes them down in reverse.
        audio.emplace();
        QVERIFY(audio->running());
        mac.emplace(SimulatedMac::Options{.sound = true});
        devices.emplace();
        const auto found = devices->builtInOutputDevice();
        QVERIFY(found);
        speakers = *found;
        // Differs from the 0.5 that the cancelling test sees during step 2, so finding 0.7
        // afterwards shows a real restoration.
        QVERIFY(devices->setOutputVolume(speakers, 0.7));
    }
    void cleanup() {
        devices.reset();
        mac.reset();
        audio.reset();
    }

    void readsTheStepsFaithfullyAndRestoresTheVolume() {
        NoiseMeter meter(std::make_unique<PulseCapture>(AudioRoute::current()));
        meter.start();
        PulsePlayback playback;
        TaskScope scope;
        std::vector<int> steps;
        std::optional<double> live;
        Outcome outcome;
        QCoro::waitFor(attempt(runMicrophoneCheck(meter, playback, *devices, scope,
                                                  {[&](int step) { steps.push_back(step); },
                                                   [&](std::optional<double> level) { live = level; }}),
                               outcome));
        QVERIFY(outcome.check);
        const MicrophoneCheck& check = *outcome.check;
        qInfo("floor %.2f, readings %.2f %.2f %.2f, slope %.3f, offset %.2f", check.floor, check.measured.at(0),
              check.measured.at(1), check.measured.at(2), check.slope.value_or(-1), check.offset.value_or(-1));
        QCOMPARE(steps, (std::vector<int>{0, 1, 2, 3}));
        QCOMPARE(check.measured.size(), std::size_t(3));
        QVERIFY(check.usableSteps().size() >= 2);
        QVERIFY(check.slope);
        QVERIFY2(*check.slope >= 0.85 && *check.slope <= 1.15, std::to_string(*check.slope).c_str());
        // Each report overwrites `live`, so this looks at the last one: it must hold a level, and
        // one above the floor.
        QVERIFY(live && *live > check.floor);
        QCOMPARE(check.microphone, std::string("Simulated Mac Microphone"));
        QVERIFY(check.inputVolume);
        QVERIFY(speakersAt(0.7));
    }

    void cancellingDuringASoundRestoresTheVolume() {
        NoiseMeter meter(std::make_unique<PulseCapture>(AudioRoute::current()));
        meter.start();
        PulsePlayback playback;
        // On the heap so that the timer can destroy it while the check is still waiting; its
        // destruction is what cancels the run.
        auto scope = std::make_unique<TaskScope>();
        std::vector<int> steps;
        // Step 2's sound plays from about 2.9 s to 4.3 s.
        QTimer::singleShot(3300, [&] {
            // At 3.3 s the sound of step 2 is playing, so the check has already lowered the volume
            // and has something to restore.
            QVERIFY(speakersAt(0.5));
            scope.reset();
        });
        Outcome outcome;
        QCoro::waitFor(attempt(runMicrophoneCheck(meter, playback, *devices, *scope,
                                                  {[&](int step) { steps.push_back(step); }, {}}),
                               outcome));
        QVERIFY(outcome.cancelled);
        QVERIFY(!outcome.check);
        QCOMPARE(steps, (std::vector<int>{0, 1, 2}));
        QVERIFY(speakersAt(0.7));
    }

    void withoutSpeakersNothingChanges() {
        NoiseMeter meter(std::make_unique<PulseCapture>(AudioRoute::current()));
        PulsePlayback playback;
        // The check gets this list, in which it finds no built-in speakers, while `speakersAt`
        // still asks `devices` about the real ones.
        PulseAudioDevices elsewhere(AudioRoute{true, std::nullopt, std::nullopt});
        TaskScope scope;
        Outcome outcome;
        QCoro::waitFor(attempt(runMicrophoneCheck(meter, playback, elsewhere, scope), outcome));
        QCOMPARE(outcome.error, std::string("This Mac's built-in speakers aren't available for the microphone check."));
        QVERIFY(speakersAt(0.7));
    }
};

QTEST_GUILESS_MAIN(MicrophoneCheckRunTest)
#include "MicrophoneCheckRunTest.moc"
