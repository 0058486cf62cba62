#pragma once

// What the simulated Mac's microphone hears: each fan's broadband noise following the fan laws (about
// 50 log10 of the speed ratio) with a blade-pass tone and a little level wander, a quiet room floor, and
// disturbances on demand. Levels are A-weighted dBFS at the microphone, worked out from the analog
// A-weighting curve and the generators' exact responses, so the truth does not rest on the app's own filter.
// Setters are safe from any thread; `render` runs on the audio thread.

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace aerlo::sim {

struct FanSound {
    double maximumSpeed = 6000; // rpm at which the fan sounds `loudness`
    double loudness = -42;      // A-weighted dBFS of the broadband noise at the maximum speed
    int blades = 9;
    double tone = -6;           // the blade-pass tone's RMS level against the broadband level, dB
};

class RoomSound {
public:
    static constexpr double sampleRate = 48000;

    RoomSound(std::vector<FanSound> fans, double floor, std::uint64_t seed = 1);

    // Actual speeds, one per fan; a speed under 1 rpm is a stopped fan.
    void setFanSpeeds(const std::vector<double>& rpms);
    // "knock", "speech" or "louder"; throws std::invalid_argument for any other kind.
    void disturb(const std::string& kind, double seconds);
    void setMicrophone(bool present);
    bool microphoneWanted() const;

    // The next `count` samples, in real time order.
    void render(float* out, std::size_t count);

    // The true A-weighted level of one fan at `rpm`; none for a stopped fan.
    std::optional<double> fanLevel(std::size_t fan, double rpm) const;
    // The floor, each fan's speed and level, their total and the disturbance under way.
    nlohmann::json truth() const;

    // The analog A-weighting curve, in dB (0 at 1 kHz).
    static double aWeighting(double frequency);

private:
    struct Channel { // a fan's generator
        double high = 0, highInput = 0, low = 0; // filter memories
        double phase = 0;                        // of the blade-pass tone, in turns
        double broadband = 0, tone = 0;          // the amplitudes reached at the end of the last block
        double wander = 0;                       // dB
    };
    double levelNow(std::size_t fan, double rpm) const;

    mutable std::mutex lock_;
    std::vector<FanSound> fans_;
    std::vector<double> speeds_;
    double floor_;
    bool microphone_ = true;
    std::string disturbance_;
    double disturbanceLeft_ = 0; // seconds

    // Audio-thread state.
    std::uint64_t random_;
    std::vector<Channel> channels_;
    double fanScale_;   // white noise to a fan's broadband at 0 dB A
    double floorScale_; // white noise to the floor at 0 dB A
    double speechScale_;
    double floorState_ = 0;
    double knockEnvelope_ = 0;
    double speechHigh_ = 0, speechHighInput_ = 0, speechLow_ = 0, speechClock_ = 0;
};

} // namespace aerlo::sim
