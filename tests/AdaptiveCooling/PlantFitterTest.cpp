// Cutting trace runs into the clean series the plants are fitted and judged on.
#include "AdaptiveCooling/PlantFitter.h"

#include <gtest/gtest.h>

#include <vector>

namespace aerlo {
namespace {

using S = TemperatureSource;

// `count` samples `spacing` s apart with a CPU reading, 20 W and the fans at 40 %.
std::vector<ThermalSample> run(std::size_t count, std::uint32_t spacing = 10) {
    std::vector<ThermalSample> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto& s = samples[i];
        s.seconds = 700'000'000 + std::uint32_t(i) * spacing;
        // A sawtooth from 50 to 56 °C, so a value tells its index within the first seven samples:
        // index 3 reads 53.
        s.temps[std::size_t(S::cpu)] = ThermalSample::hundredths(50 + double(i % 7));
        s.watts = ThermalSample::hundredths(20);
        s.fanLevel = ThermalSample::fanLevelCode(0.4);
    }
    return samples;
}

// Gives the sizes of the series cut from one run, in order. The span refers to `samples` without
// copying, so the vector must outlive the call to `series`.
std::vector<std::size_t> lengths(const std::vector<ThermalSample>& samples) {
    const std::vector<std::span<const ThermalSample>> runs{samples};
    std::vector<std::size_t> result;
    for (const auto& s : ThermalPlantFitter::series(runs, S::cpu)) result.push_back(s.size());
    return result;
}

TEST(PlantFitter, SeriesEndAtGapsOverFifteenSecondsUnusableSamplesAndBenchmarkEdges) {
    auto spaced = [](std::uint32_t gap) {
        auto samples = run(80);
        // Moving all samples from index 40 on by the same amount changes a single interval, the
        // one between 39 and 40, to `gap`; the others stay at 10 s.
        for (std::size_t i = 40; i < samples.size(); ++i) samples[i].seconds += gap - 10;
        return samples;
    };
    EXPECT_EQ(lengths(spaced(15)), std::vector<std::size_t>{80}) << "15 s apart is still one series";
    EXPECT_EQ(lengths(spaced(16)), (std::vector<std::size_t>{40, 40})) << "16 s apart splits";

    auto missing = run(100);
    missing[39].temps[std::size_t(S::cpu)] = ThermalSample::noValue; // the 40th sample
    // The unusable sample belongs to neither side: indices 0 to 38 make 39 and indices 40 to 99
    // make 60.
    EXPECT_EQ(lengths(missing), (std::vector<std::size_t>{39, 60}));
    auto noFan = run(100);
    noFan[49].fanLevel = ThermalSample::noFan;
    EXPECT_EQ(lengths(noFan), (std::vector<std::size_t>{49, 50}));
    // After an unusable sample the next usable one starts afresh, however long the gap.
    for (std::size_t i = 40; i < missing.size(); ++i) missing[i].seconds += 100;
    EXPECT_EQ(lengths(missing), (std::vector<std::size_t>{39, 60}));

    auto benchmark = run(100);
    // The flag alone ends a series here, as the samples stay 10 s apart. No sample is lost at the
    // edge: 35 + 65 = 100.
    for (std::size_t i = 35; i < benchmark.size(); ++i) benchmark[i].flags = ThermalSample::duringBenchmark;
    const std::vector<std::span<const ThermalSample>> runs{benchmark};
    const auto series = ThermalPlantFitter::series(runs, S::cpu);
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].size(), 35u);
    EXPECT_FALSE(series[0].benchmark);
    EXPECT_EQ(series[1].size(), 65u);
    EXPECT_TRUE(series[1].benchmark);
    // A series starts at the time of its own first sample, not at that of the run it was cut from.
    EXPECT_DOUBLE_EQ(series[1].start, benchmark[35].seconds);

    EXPECT_TRUE(lengths(run(29)).empty()) << "shorter than five minutes";
    EXPECT_EQ(series[0].powers[0], 20);
    // The fan level went through its stored code and back, hence the tolerance.
    EXPECT_NEAR(series[0].fans[0], 0.4, 1e-6);
    EXPECT_DOUBLE_EQ(series[0].temps[3], 53);
}

TEST(PlantFitter, SignedSolveDropsEveryViolatingUnknownAtOnce) {
    // Unconstrained the solution is [4, −1, 0.5]; index 1 must not be negative and index 2 not positive.
    const Eigen::Matrix3d a = Eigen::Matrix3d::Identity();
    // With the identity matrix the unknowns do not affect each other, so dropping indices 1 and 2
    // together leaves the first at exactly 4.
    const Eigen::Vector3d b(4, -1, 0.5);
    const auto x = ThermalPlantFitter::solveSigned(a, b, {1}, {2}, 0);
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ((*x)(0), 4);
    EXPECT_DOUBLE_EQ((*x)(1), 0);
    EXPECT_DOUBLE_EQ((*x)(2), 0);
    // The only unknown solves to −1 where it may not be negative. Once it is dropped no system is
    // left, and the result is empty instead of a zero vector.
    EXPECT_FALSE(ThermalPlantFitter::solveSigned(Eigen::Matrix<double, 1, 1>::Identity(), Eigen::Matrix<double, 1, 1>(-1),
                                                 {0}, {}, 0))
        << "nothing left to solve";
}

} // namespace
} // namespace aerlo
