#pragma once

// The microphone check: the room's floor, then the test sound at three levels 10 dB apart, each heard
// through the running meter. A main-thread task; cancelling its scope stops the sound and puts the
// speakers' volume back before TaskCancelled leaves the task.

#include "Model/TaskScope.h"
#include "Noise/MicrophoneCheck.h"
#include "Noise/NoiseMeter.h"
#include "Platform/AudioStreams.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

namespace aerlo {

struct MicrophoneCheckProgress {
    std::function<void(int step)> testSoundStep; // 0 while listening to silence, then 1...3
    std::function<void(std::optional<double> level)> liveLevel;
};

// The name the check records: the default input's, or the word "Microphone" in the running language without one.
std::string microphoneName(AudioDevices& devices);

// The meter must be running; the caller starts and stops it. Throws NoiseFailure without built-in
// speakers, the output's error when the sound cannot play, TaskCancelled when the scope ends.
QCoro::Task<MicrophoneCheck> runMicrophoneCheck(NoiseMeter& meter, AudioPlayback& playback, AudioDevices& devices,
                                                const TaskScope& scope, MicrophoneCheckProgress progress = {});

} // namespace aerlo
