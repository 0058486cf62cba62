/*
 * Pins the path from samples to noise readings: A-weighting a signal, turning blocks into power
 * spectra with band levels and tonality, and cutting delivered buffers into windows of 4096
 * samples. Expected values come from tones whose gain or transform can be worked out by hand, or
 * from a second, plainer implementation of the same rule. The meter tests share a fixture built on
 * a fake capture: they start the meter, deliver samples, then take the completed windows. Within a
 * test, a delivery can build on the half-filled window and pending clip flag left by the one
 * before.
 */
#include "Noise/AWeightingFilter.h"
#include "Noise/NoiseMeter.h"
#include "Noise/FrequencyAnalyzer.h"
#include "Support/FakeAudio.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

using namespace aerlo;

namespace {

// The amplitude is the peak, so the mean square over whole cycles is amplitude² / 2. The phase is
// worked out afresh in double from n, so rounding does not build up over long signals; only the
// final sample is narrowed to float.
std::vector<float> sine(double frequency, double amplitude, std::size_t frames, double rate = 48000) {
    std::vector<float> samples(frames);
    for (std::size_t n = 0; n < frames; ++n)
        samples[n] = float(amplitude * std::sin(2 * std::numbers::pi * frequency * double(n) / rate));
    return samples;
}

// Measures the gain by running two seconds of tone through the filter and comparing output energy
// with input energy. The 48000 samples measured hold a whole number of cycles for a whole-number
// frequency, so the filter's phase shift does not disturb the ratio.
double steadyGainDecibels(double frequency) {
    AWeightingFilter filter(48000);
    const auto input = sine(frequency, 1, 48000 * 2);
    double in = 0, out = 0;
    for (std::size_t n = 0; n < input.size(); ++n) {
        const float y = filter.process(input[n]);
        if (n >= 48000) { // the second second, after the low sections have settled
            in += double(input[n]) * input[n];
            out += double(y) * y;
        }
    }
    // These are sums of squares, so the factor is 10 rather than 20: half the amplitude gives a
    // quarter of the energy, or -6.02 dB.
    return 10 * std::log10(out / in);
}

} // namespace

TEST(AWeightingFilter, FollowsTheCurveAt48kHz) {
    const AWeightingFilter filter(48000);
    const std::pair<double, double> table[] = {{31.5, -39.56}, {63, -26.3}, {100, -19.2}, {200, -10.9},
                                               {500, -3.3},    {1000, 0.0}, {2000, 1.3},  {10000, -1.9}};
    for (const auto& [frequency, expected] : table) {
        SCOPED_TRACE(frequency);
        // Values given to one decimal may already be off by 0.05 dB through rounding, so 0.06
        // leaves the filter very little room of its own.
        EXPECT_NEAR(filter.responseDecibels(frequency), expected, 0.06);
    }
    // Filtering a tone agrees with the coefficients.
    EXPECT_NEAR(steadyGainDecibels(1000), 0.0, 0.02);
    EXPECT_NEAR(steadyGainDecibels(100), -19.2, 0.1);
}

TEST(AWeightingFilter, ClampsTheHighCornersBelowNyquist) {
    const AWeightingFilter filter(24000);
    // 11760 is 0.49 × 24000. The A-weighting curve's upper corner lies near 12194 Hz, above the
    // 12000 Hz Nyquist limit of this rate, where the tangent of the bilinear transform would turn
    // negative.
    const double k = std::tan(std::numbers::pi * 11760 / 24000);
    EXPECT_NEAR(filter.sections[4].b0, k / (1 + k), 1e-12);
    EXPECT_NEAR(filter.sections[5].a1, -(1 - k) / (1 + k), 1e-12);
    // Moving the corners changes the gain at every frequency, so 0 dB at 1 kHz holds only if the
    // filter is normalised with the clamped corners.
    EXPECT_NEAR(filter.responseDecibels(1000), 0.0, 1e-9);
}

TEST(FrequencyAnalyzer, ScalesPowerAsTwiceThePlainTransform) {
    FrequencyAnalyzer analyzer(48000);
    // A cosine centred on bin 100 with amplitude 1: |2 X| = sum of the Hann window = 2048.
    std::vector<float> block(4096);
    // Exactly 100 cycles fit the block, which keeps the energy in bin 100 and the two bins beside
    // it.
    for (std::size_t n = 0; n < block.size(); ++n) block[n] = float(std::cos(2 * std::numbers::pi * 100 * double(n) / 4096));
    auto power = analyzer.powerSpectrum(block.data());
    ASSERT_EQ(power.size(), 2048u);
    EXPECT_NEAR(power[100], 2048.0 * 2048.0, 2048.0 * 2048.0 * 1e-4);
    EXPECT_NEAR(power[99], 1024.0 * 1024.0, 1024.0 * 1024.0 * 1e-4); // the Hann window's neighbours, half as high
    // Ten bins away a whole-cycle tone has nothing left under the Hann window but float rounding,
    // so the limit is absolute rather than relative to the peak.
    EXPECT_LT(power[110], 1e-3);

    std::fill(block.begin(), block.end(), 1.0f);
    // A constant puts its full window sum of 2048 into bin 0, where a cosine splits it between a
    // positive and a negative frequency. Doubling therefore gives 4096 here against 2048 for the
    // tone.
    power = analyzer.powerSpectrum(block.data());
    EXPECT_NEAR(power[0], 4096.0 * 4096.0, 4096.0 * 4096.0 * 1e-4);
}

TEST(FrequencyAnalyzer, BandsShareTheirEdgeBins) {
    FrequencyAnalyzer analyzer(48000);
    std::vector<float> spectrum(2048, 0.0f);
    // Bins are 48000 / 4096 = 11.72 Hz apart, so bin 6 starts at 70.3 Hz, near the border of the
    // 63 and 80 Hz bands, and its power counts in full in both.
    spectrum[6] = 1;
    auto bands = analyzer.bandLevels(spectrum);
    ASSERT_EQ(bands.size(), 24u);
    EXPECT_FLOAT_EQ(bands[0], 0); // 63 Hz: bins 4...6
    EXPECT_FLOAT_EQ(bands[1], 0); // 80 Hz: bins 6...7
    EXPECT_FLOAT_EQ(bands[2], -200);
    // Powers are added before the logarithm: 9 + 1 = 10 gives 10 dB in the first band. Bin 4 lies
    // outside the second band, which stays at 0 dB.
    spectrum[4] = 9;
    EXPECT_FLOAT_EQ(analyzer.bandLevels(spectrum)[0], 10);
    EXPECT_FLOAT_EQ(analyzer.bandLevels(spectrum)[1], 0);

    const auto silent = analyzer.bandLevels(std::vector<float>(2048, 0.0f));
    for (float level : silent) EXPECT_FLOAT_EQ(level, -200);

    // At 16 kHz the spectrum ends at 8000 Hz. In third-octave steps from 63 Hz, band 21 is centred
    // on 8 kHz and still has bins below that limit, while bands 22 and 23 lie wholly above it and
    // read the -200 dB floor. The list keeps its 24 entries.
    FrequencyAnalyzer slow(16000);
    const auto bandsAt16k = slow.bandLevels(std::vector<float>(2048, 1.0f));
    EXPECT_FLOAT_EQ(bandsAt16k[22], -200);
    EXPECT_FLOAT_EQ(bandsAt16k[23], -200);
    EXPECT_GT(bandsAt16k[21], -200);
}

TEST(FrequencyAnalyzer, TonalityIsTheRaisedBinAboveItsNeighbourhood) {
    FrequencyAnalyzer analyzer(48000);
    // 1e-6 is -60 dB, so a bin raised to 1e-4, or -40 dB, stands 20 dB above its surroundings.
    const std::vector<float> flat(2048, 1e-6f);
    EXPECT_DOUBLE_EQ(analyzer.tonality(flat), 0);
    EXPECT_DOUBLE_EQ(analyzer.tonality(std::vector<float>(2048, 0.0f)), 0);

    struct Case {
        std::size_t bin;
        std::optional<float> reference; // the reference's level at every bin
        double expected;
    };
    // The range follows from the 11.72 Hz bin spacing: 200 Hz falls at 17.07 and 10 kHz at 853.3,
    // both cut down to whole bins. The reference of 9e-6 is -50.5 dB, 10.5 dB below the raised
    // bin; 2e-5 is -47 dB, just 7 dB below it.
    const Case cases[] = {
        {500, std::nullopt, 20}, {17, std::nullopt, 20}, {853, std::nullopt, 20}, // the range's ends count
        {16, std::nullopt, 0},   {854, std::nullopt, 0},                           // just outside do not
        {500, 9e-6f, 20},        // the bin stands over 10 dB above the reference
        {500, 2e-5f, 0},         // less than 10 dB above: skipped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bin);
        auto spectrum = flat;
        spectrum[c.bin] = 1e-4f;
        std::vector<float> reference;
        if (c.reference) reference.assign(2048, *c.reference);
        EXPECT_NEAR(analyzer.tonality(spectrum, c.reference ? &reference : nullptr), c.expected, 1e-4);
    }
    // A reference of another length is ignored.
    auto spectrum = flat;
    spectrum[500] = 1e-4f;
    const std::vector<float> shortReference(1024, 1.0f);
    EXPECT_NEAR(analyzer.tonality(spectrum, &shortReference), 20, 1e-4);
}

// The rule written out plainly: every bin in range against the sorted neighbourhood's upper middle value.
double plainTonality(const std::vector<float>& p, double rate, const std::vector<float>* reference) {
    auto db = [](float v) { return 10.0f * std::log10(std::max(v, 1e-20f)); };
    // 819200 is 200 × 4096 and 40960000 is 10000 × 4096, so at 44.1 kHz the range is bins 18 to
    // 928. The limits 4 and n - 4 keep the smallest neighbourhood inside the spectrum.
    const long n = long(p.size()), first = std::max(long(819200 / rate), 4L), last = std::min(n - 4, long(40960000 / rate));
    double result = 0;
    for (long k = first; k <= last; ++k) {
        // The neighbourhood reaches 12 % to each side, but at least 4 bins. Bins within 2 of the
        // centre are left out below, so at k = 17 it holds 13, 14, 20 and 21, and the minimum of 4
        // keeps it from being empty.
        const long h = std::max(long(0.12 * double(k)), 4L);
        std::vector<float> around;
        for (long i = std::max(k - h, 0L); i <= std::min(k + h, n - 1); ++i)
            if (std::abs(i - k) >= 3) around.push_back(db(p[std::size_t(i)]));
        std::sort(around.begin(), around.end());
        if (reference && db(p[std::size_t(k)]) - db((*reference)[std::size_t(k)]) < 10) continue;
        // With an even count, size / 2 picks the upper of the two middle values: index 2 of 4.
        // Averaging them would give other results than the analyzer.
        result = std::max(result, double(db(p[std::size_t(k)]) - around[around.size() / 2]));
    }
    return result;
}

TEST(FrequencyAnalyzer, TonalityOfRealisticSpectraFollowsThePlainRule) {
    // A fixed seed makes a failing trial repeatable with the same standard library.
    std::mt19937 random(11);
    std::exponential_distribution<float> power(1.0f);
    for (double rate : {48000.0, 44100.0}) {
        FrequencyAnalyzer analyzer(rate);
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<float> spectrum(2048), reference(2048);
            for (std::size_t k = 0; k < spectrum.size(); ++k) {
                spectrum[k] = power(random) / float(1 + k); // pink-ish noise
                reference[k] = power(random) / float(1 + k) * 0.05f;
            }
            // Adds none to three tones, about 25 dB each, in bins 20 to 819, which lie inside the
            // tonality range at both rates. The same bin may be drawn twice.
            for (int tone = 0; tone < trial % 4; ++tone) spectrum[20 + random() % 800] *= 300;
            SCOPED_TRACE(trial);
            // The plain rule works in float and widens just the final difference, so a comparison
            // this tight needs the analyzer to reach practically the same float values.
            EXPECT_DOUBLE_EQ(analyzer.tonality(spectrum), plainTonality(spectrum, rate, nullptr));
            EXPECT_DOUBLE_EQ(analyzer.tonality(spectrum, &reference), plainTonality(spectrum, rate, &reference));
        }
    }
}

class NoiseMeterTest : public ::testing::Test {
protected:
    NoiseMeterTest() {
        auto capture = std::make_unique<aerlo::testing::FakeCapture>();
        input = capture.get();
        meter = std::make_unique<NoiseMeter>(std::move(capture));
    }
    // Borrowed: the meter owns the capture, so this pointer is valid only while the meter lives.
    aerlo::testing::FakeCapture* input;
    std::unique_ptr<NoiseMeter> meter;
};

TEST_F(NoiseMeterTest, RefusesToStartWithoutInputAndNeverTapsTwice) {
    // Rate and channel count are checked separately; a zero in either one must throw before the
    // capture is started.
    input->format = {0, 1};
    try {
        meter->start();
        FAIL() << "started without input";
    } catch (const AudioFailure& failure) {
        EXPECT_EQ(failure.kind(), AudioFailure::Kind::noMicrophone);
        EXPECT_STREQ(failure.what(), "No microphone is available.");
    }
    input->format = {48000, 0};
    EXPECT_THROW(meter->start(), AudioFailure);
    EXPECT_EQ(input->starts, 0);
    EXPECT_FALSE(meter->analyzer());

    input->format = {48000, 2};
    meter->start();
    meter->start();
    EXPECT_EQ(input->starts, 1);
    EXPECT_TRUE(meter->isRunning());
    meter->stop();
    EXPECT_FALSE(meter->isRunning());
    meter->start();
    EXPECT_EQ(input->starts, 2);

    meter->stop();
    input->failStart = true;
    // A failed start must leave the meter stopped and still holding the analyzer from the last
    // successful run.
    const auto previous = meter->analyzer();
    EXPECT_THROW(meter->start(), std::runtime_error);
    EXPECT_FALSE(meter->isRunning());
    EXPECT_EQ(meter->analyzer(), previous);
}

TEST_F(NoiseMeterTest, LevelsOfSilenceToneAndOneSidedStereo) {
    meter->start();
    input->deliver(std::vector<float>(4096, 0.0f), 1);
    auto windows = meter->takeWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_DOUBLE_EQ(windows[0].level, -180);
    EXPECT_EQ(windows[0].bands.size(), 24u);
    EXPECT_EQ(windows[0].spectrum.size(), 2048u);
    EXPECT_EQ(meter->latestLevel(), -180);

    // A 1 kHz tone of mean square 1 reads 0 dBFS once the filter has settled.
    input->deliver(sine(1000, std::sqrt(2.0), 4096 * 12), 1);
    windows = meter->takeWindows();
    // 4096 × 12 samples fill exactly 12 windows, and the last is read because the first still
    // contains the filter settling.
    ASSERT_EQ(windows.size(), 12u);
    EXPECT_NEAR(windows.back().level, 0, 0.05);
    EXPECT_TRUE(meter->takeWindows().empty());

    // The same tone on one of two channels reads 6 dB lower.
    const auto mono = sine(1000, std::sqrt(2.0), 4096 * 12);
    std::vector<float> stereo(mono.size() * 2, 0.0f);
    // The other channel stays zero, so averaging the channels halves the amplitude: 20 ·
    // log10(0.5) = -6.02 dB. Averaging their powers would give -3.01 dB.
    for (std::size_t n = 0; n < mono.size(); ++n) stereo[2 * n] = mono[n];
    input->deliver(stereo, 2);
    EXPECT_NEAR(meter->takeWindows().back().level, -6.02, 0.05);
}

TEST_F(NoiseMeterTest, ClipFlagGoesToTheNextCompletedWindowOnly) {
    meter->start();
    std::vector<float> loud(8192, 0.1f);
    // Sample 5000 falls in the second window, yet the first is marked: the flag belongs to the
    // buffer, and the first window completed from it takes the flag and clears it.
    loud[5000] = 0.99f;
    input->deliver(loud, 1);
    auto windows = meter->takeWindows();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_TRUE(windows[0].clipped);
    EXPECT_FALSE(windows[1].clipped);

    std::vector<float> edge(2048, 0.1f);
    // 0.98 itself does not count as clipping, while 0.99 above does.
    edge[0] = -0.98f;
    input->deliver(edge, 1);
    EXPECT_TRUE(meter->takeWindows().empty()); // half a window so far
    input->deliver(edge, 1);
    windows = meter->takeWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_FALSE(windows[0].clipped);

    // A clip in a buffer that completes no window marks the window it later completes.
    std::vector<float> clip(2048, 0.1f);
    clip[10] = -1.0f;
    input->deliver(clip, 1);
    // Clearing must keep both the 2048 samples already gathered and the pending flag; otherwise
    // the next half buffer would complete no window, or an unmarked one.
    meter->clearWindows();
    input->deliver(edge, 1);
    windows = meter->takeWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_TRUE(windows[0].clipped);
}

// A run of exact zeros marks every window it touches, across buffers; shorter runs and quiet sound do not.
TEST_F(NoiseMeterTest, DigitalSilenceMarksTheWindowsItTouches) {
    meter->start();
    auto sound = sine(1000, 0.01, 4096 * 4);
    std::fill(sound.begin() + 4096 - 40, sound.begin() + 4096 + 40, 0.0f);  // 80 zeros across a window's edge
    std::fill(sound.begin() + 2 * 4096 + 100, sound.begin() + 2 * 4096 + 150, 0.0f); // 50: a quiet moment
    // The cut falls inside the run of zeros, leaving 30 in this buffer and 50 in the next. Neither
    // part is longer than the 50 that do not count, so the run has to be carried over.
    input->deliver(std::vector<float>(sound.begin(), sound.begin() + 4096 - 10), 1);
    input->deliver(std::vector<float>(sound.begin() + 4096 - 10, sound.end()), 1);
    const auto windows = meter->takeWindows();
    ASSERT_EQ(windows.size(), 4u);
    // This window holds just 40 of the zeros. The run grows long enough only in the next window,
    // so the mark must reach back to one already completed.
    EXPECT_TRUE(windows[0].hasGap);
    EXPECT_TRUE(windows[1].hasGap);
    EXPECT_FALSE(windows[2].hasGap);
    EXPECT_FALSE(windows[3].hasGap);

    input->deliver(std::vector<float>(4096, 0.0f), 1);
    EXPECT_TRUE(meter->takeWindows().at(0).hasGap);
}
