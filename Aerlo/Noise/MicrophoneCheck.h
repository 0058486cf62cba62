#pragma once

#include "Platform/Clock.h"

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace aerlo {

// Whether the microphone reports level changes faithfully: the room's floor and the readings of a test
// sound played at three levels 10 dB apart. Its `offset` lines up runs made on different days.
struct MicrophoneCheck {
    // The played level of each test step, in dBFS.
    static constexpr std::array<double, 3> playedLevels{-45, -35, -25};

    Date date;
    double floor = -200; // dBFS; -200 when no window arrived while listening to silence
    std::vector<double> measured;
    std::optional<double> slope;  // of the usable readings against their played levels
    std::optional<double> offset; // mean reading minus played level over the usable steps
    std::optional<double> inputVolume;
    std::optional<double> inputVolumeDecibels;
    std::string microphone;

    // Stores the values and works out `slope` and `offset` from them.
    static MicrophoneCheck make(double floor, std::vector<double> measured, std::string microphone,
                                std::optional<double> inputVolume, std::optional<double> inputVolumeDecibels,
                                Date date);

    // (played, measured) for each of the first three steps standing at least 10 dB above the floor.
    std::vector<std::pair<double, double>> usableSteps() const;
    // Whether 10 dB steps read as 8.5 to 11.5 dB from at least two usable steps.
    bool isReliable() const;

    bool operator==(const MicrophoneCheck&) const = default;

    template <class C> friend void describe(C& c, MicrophoneCheck& v) {
        c("date", v.date);
        c("floor", v.floor);
        c("measured", v.measured);
        c("slope", v.slope);
        c("offset", v.offset);
        c("inputVolume", v.inputVolume);
        c("inputVolumeDecibels", v.inputVolumeDecibels);
        c("microphone", v.microphone);
    }
};

} // namespace aerlo
