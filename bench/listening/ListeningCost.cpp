// Each iteration handles one second of 48 kHz audio, so "corePercent" is the share of one core that
// keeping pace with the input takes.

#include "Noise/NoiseMeter.h"
#include "RoomSound.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

using namespace aerlo;

namespace {

constexpr std::size_t rate = 48000;

benchmark::Counter corePercent(benchmark::State& state) {
    // Seconds of audio handled per second of CPU, inverted and in percent.
    return benchmark::Counter(double(state.iterations()) / 100, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The meter's tap on stereo input in 4096-frame buffers (A-weighting, windows, FFT, bands); with the argument
// 1 also rating the tonality of every window, which the calibration does far less often.
void meterAnalysis(benchmark::State& state) {
    const bool withTonality = state.range(0) == 1;
    std::mt19937 random(7);
    std::normal_distribution<float> noise(0, 0.05f);
    std::vector<float> input(rate * 2);
    for (float& sample : input) sample = noise(random);
    NoiseMeter::Shared shared;
    shared.state.filter = AWeightingFilter(rate);
    FrequencyAnalyzer analyzer(rate);
    std::vector<float> reference(FrequencyAnalyzer::bins, 1e-9f);

    for (auto _ : state) {
        for (std::size_t frame = 0; frame < rate; frame += 4096)
            NoiseMeter::process(input.data() + frame * 2, std::min<std::size_t>(4096, rate - frame), 2, shared, analyzer);
        std::vector<AudioWindow> windows;
        {
            std::lock_guard lock(shared.lock);
            windows.swap(shared.state.windows);
        }
        if (withTonality)
            for (const auto& window : windows) benchmark::DoNotOptimize(analyzer.tonality(window.spectrum, &reference));
        benchmark::DoNotOptimize(windows.data());
    }
    state.counters["corePercent"] = corePercent(state);
}
BENCHMARK(meterAnalysis)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The simulated Mac's room with two running fans and a quiet floor.
void roomSynthesis(benchmark::State& state) {
    sim::RoomSound sound({{5779, -42, 9, -6}, {6241, -42, 9, -6}}, -80, 1);
    sound.setFanSpeeds({3000, 3200});
    std::vector<float> block(480); // 10 ms, as the audio server asks for it
    for (auto _ : state) {
        for (std::size_t done = 0; done < rate; done += block.size()) sound.render(block.data(), block.size());
        benchmark::DoNotOptimize(block.data());
    }
    state.counters["corePercent"] = corePercent(state);
}
BENCHMARK(roomSynthesis)->Unit(benchmark::kMillisecond);

} // namespace
