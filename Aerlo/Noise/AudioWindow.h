#pragma once

#include <vector>

namespace aerlo {

// One block of 4096 A-weighted input samples.
struct AudioWindow {
    double level = -200;         // dBFS: 0 is a mean square of 1; digital silence reads -180
    std::vector<float> bands;    // the 24 third-octave band levels in dB, lowest first
    std::vector<float> spectrum; // 2048 power values
    bool clipped = false;        // the input clipped since the previous window
    // Part of the window is digital silence: a run of exact zeros no microphone makes, left where a busy
    // machine's audio server ran dry or dropped samples. Its level says nothing about the room.
    bool hasGap = false;
};

} // namespace aerlo
