#pragma once

// Stand-ins for calibrating in virtual time: a clock whose sleeps pass at once (moving its time on and letting
// the test feed the meter that much sound), fans that go where they are told, and a 1 kHz tone whose level
// the test chooses, delivered to a real meter through a fake capture.

#include "Model/NoiseCalibrator.h"
#include "Support/FakeAudio.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace aerlo::testing {

class VirtualClock : public CalibrationClock {
public:
    std::function<void(double from, double seconds)> onSleep;
    double time = 1000;

    double now() override { return time; }
    Pending<bool> sleep(double seconds) override {
        if (onSleep) onSleep(time, seconds);
        time += seconds;
        return Pending<bool>::ready(true);
    }
};

class FakeHost : public CalibrationHost {
public:
    std::vector<FanSpeed> fans{{2000, 1200, 5800}, {2100, 1200, 6200}};
    bool stopWhenReleased = true;
    bool ready = true;
    std::optional<std::string> refusal;      // of every drive
    std::optional<std::string> beginRefusal; // of taking the fans
    int begun = 0, ended = 0;
    // While set, taking the fans back waits for it, as a helper slow to answer does.
    std::optional<Pending<bool>> endGate;
    std::vector<std::string> events;

    std::vector<FanSpeed> calibrationFans() override { return fans; }
    QCoro::Task<std::optional<std::string>> releaseFansForCalibration() override {
        if (stopWhenReleased)
            for (auto& fan : fans) fan.actual = 0;
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<std::string>> driveFansForCalibration(double fraction) override {
        if (!refusal)
            for (auto& fan : fans) fan.actual = fan.minimum + fraction * (fan.maximum - fan.minimum);
        co_return refusal;
    }
    QCoro::Task<> refreshFans() override { co_return; }
    bool canDriveFans() override { return ready; }
    QCoro::Task<> beginCalibration() override {
        if (beginRefusal) throw NoiseFailure(*beginRefusal);
        ++begun;
        events.push_back("begin");
        co_return;
    }
    QCoro::Task<> endCalibration() override {
        events.push_back("end starts");
        if (endGate) co_await (*scope_)(*endGate);
        ++ended;
        events.push_back("end done");
    }
    // The fans' mean share of their range; none while they stand still.
    std::optional<double> fraction() const {
        if (fans.empty() || fans[0].actual < 50) return std::nullopt;
        double sum = 0;
        for (const auto& fan : fans) sum += (fan.actual - fan.minimum) / (fan.maximum - fan.minimum);
        return sum / double(fans.size());
    }

private:
    std::shared_ptr<TaskScope> scope_ = std::make_shared<TaskScope>(); // shared: the test assigns hosts afresh
};

// A sine at 1 kHz (0 dB of A-weighting there) whose RMS level in dBFS is `level(time)`.
class Tone {
public:
    explicit Tone(FakeCapture& input) : input_(input) {}

    void play(double from, double seconds, const std::function<double(double time)>& level) {
        const int frames = int(std::lround(seconds * rate));
        if (frames <= 0 || !input_.tap) return;
        std::vector<float> samples(static_cast<std::size_t>(frames));
        for (int n = 0; n < frames; ++n) {
            const double amplitude = std::sqrt(2.0) * std::pow(10.0, level(from + n / rate) / 20);
            samples[std::size_t(n)] = float(amplitude * std::sin(phase_));
            phase_ = std::fmod(phase_ + 2 * std::numbers::pi * 1000 / rate, 2 * std::numbers::pi);
        }
        input_.deliver(samples, 1);
    }

    static constexpr double rate = 48000;

private:
    FakeCapture& input_;
    double phase_ = 0;
};

} // namespace aerlo::testing
