/*
 * Plays the test sound through the speakers and measures how loud the microphone hears it. One
 * median is taken in silence and one for each of three played levels, and MicrophoneCheck::make
 * turns them into a check together with the input's name and volume. The meter's windows are
 * cleared before each reading, so a median never mixes in sound from an earlier stretch.
 */
#include "Model/MicrophoneCheckRun.h"

#include "Noise/TakeAnalysis.h"
#include "Noise/TestSoundPlayer.h"

#include <QCoreApplication>

namespace aerlo {
namespace {

// The median keeps a single odd window, such as a click, from moving the reading.
double windowMedian(const std::vector<AudioWindow>& windows) {
    std::vector<double> levels;
    for (const auto& window : windows) levels.push_back(window.level);
    return medianLevel(std::move(levels));
}

} // namespace

// The fallback word is looked up in the calibrator's translation context, so both share one
// translated entry.
std::string microphoneName(AudioDevices& devices) {
    if (auto name = devices.defaultInputName()) return *name;
    return QCoreApplication::translate("aerlo::NoiseCalibrator", "Microphone").toStdString();
}

QCoro::Task<MicrophoneCheck> runMicrophoneCheck(NoiseMeter& meter, AudioPlayback& playback, AudioDevices& devices,
                                                const TaskScope& scope, MicrophoneCheckProgress progress) {
    auto report = [&](int step) {
        if (progress.testSoundStep) progress.testSoundStep(step);
    };
    // Stops the sound and restores the volume however the task leaves, cancellation included.
    TestSoundPlayer player(playback, devices);
    player.start();

    report(0);
    co_await scope.sleep(0.3);
    meter.clearWindows();
    co_await scope.sleep(1.0);
    const double floor = windowMedian(meter.takeWindows());

    std::vector<double> readings;
    for (int step = 1; step <= 3; ++step) {
        report(step);
        player.play(MicrophoneCheck::playedLevels[std::size_t(step - 1)], 1.4);
        // The first 0.4 s after play are thrown away by the clear below; the reading covers the
        // 0.9 s that follow.
        co_await scope.sleep(0.4);
        meter.clearWindows();
        co_await scope.sleep(0.9);
        if (progress.liveLevel) progress.liveLevel(meter.latestLevel());
        readings.push_back(windowMedian(meter.takeWindows()));
        co_await scope.sleep(0.3);
    }

    // Both stay empty when there is no default input device, and the check is still made.
    std::optional<double> inputVolume, inputVolumeDecibels;
    if (const auto input = devices.defaultInputDevice()) {
        inputVolume = devices.volumeScalar(*input, AudioScope::input);
        inputVolumeDecibels = devices.volumeDecibels(*input, AudioScope::input);
    }
    auto check = MicrophoneCheck::make(floor, std::move(readings), microphoneName(devices), inputVolume,
                                       inputVolumeDecibels, Date::now());
    player.stop();
    co_return check;
}

} // namespace aerlo
