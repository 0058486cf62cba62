/*
 * Checks a generated test sound as plain sample data, then the player that schedules such a sound
 * while holding the speakers at half volume. The player tests run against a fake playback and fake
 * devices that belong to the fixture, so players made in one test share them and see what an
 * earlier one left behind. Rates and failures are set on the fakes before start() or play(), and
 * the results are read back from the scheduled buffers and the recorded volume writes.
 */
#include "Noise/NoiseMeter.h"
#include "Noise/FrequencyAnalyzer.h"
#include "Noise/TestSoundPlayer.h"
#include "Support/FakeAudio.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace aerlo;

namespace {

// Covers the half-open range from...to, which must not be empty: equal bounds would divide zero by
// zero.
double rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / double(to - from));
}

} // namespace

TEST(TestSound, LengthFadesAndLevelPerRate) {
    struct Case {
        // The fade is 20 ms at either rate: 48000 * 0.02 = 960 and 44100 * 0.02 = 882 samples.
        double rate;
        std::size_t samples;
        std::size_t fade;
    };
    // 44100 * 1.4 falls a hair short of 61740 in double precision.
    for (const Case& c : {Case{48000, 67200, 960}, Case{44100, 61739, 882}}) {
        SCOPED_TRACE(c.rate);
        const auto sound = makeTestSound(c.rate, 1.4, -25);
        ASSERT_EQ(sound.size(), c.samples);
        EXPECT_EQ(sound.front(), 0.0f);
        // The fades ramp the gain linearly: a quarter in, a quarter of the level.
        const double body = rms(sound, c.fade, c.samples - c.fade);
        // -25 dB against a full scale of 1 is 10^(-25/20) = 0.0562, with 3 % allowed either way.
        EXPECT_NEAR(body, 0.0562, 0.0562 * 0.03);
        // Over this stretch the gain climbs from 0 to 0.25, whose RMS is 0.25 / √3 = 0.144 of the
        // body's, so 0.3 leaves room for the signal's own variation.
        EXPECT_LT(rms(sound, 0, c.fade / 4), body * 0.3);
        EXPECT_LT(rms(sound, c.samples - c.fade / 4, c.samples), body * 0.3);
    }
    EXPECT_TRUE(makeTestSound(48000, 0, -25).empty());
}

TEST(TestSound, IsBandLimited) {
    // Mean power per bin well outside 500 Hz...4 kHz stays far below that inside it.
    const auto sound = makeTestSound(48000, 1, -20);
    FrequencyAnalyzer analyzer(48000);
    auto meanPower = [](const std::vector<float>& power, std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t k = from; k < to; ++k) sum += power[k];
        return sum / double(to - from);
    };
    double inside = 0, below = 0, above = 0;
    // Leaving out 2048 samples at both ends keeps the fades out of the spectra. With 48000
    // samples, start runs from 2048 to 38912, which gives ten blocks.
    for (std::size_t start = 2048; start + 4096 < sound.size() - 2048; start += 4096) {
        const auto power = analyzer.powerSpectrum(sound.data() + start);
        // A bin is 48000 / 4096 = 11.72 Hz wide, so bin 85 lies at 996 Hz and bin 256 at 3000 Hz.
        // The low band starts at bin 1 to leave out the constant component.
        inside += meanPower(power, 85, 256);    // 1...3 kHz
        below += meanPower(power, 1, 5);        // under 60 Hz
        above += meanPower(power, 1365, 2048);  // over 16 kHz
    }
    // The three sums cover the same blocks, so their number cancels out of the ratio; 0.01 means
    // 20 dB lower.
    EXPECT_LT(below / inside, 0.01);
    EXPECT_LT(above / inside, 0.01);
}

class TestSoundPlayerTest : public ::testing::Test {
protected:
    aerlo::testing::FakePlayback playback;
    aerlo::testing::FakeDevices devices;
};

TEST_F(TestSoundPlayerTest, HalvesTheSpeakersWhilePlayingAndRestoresThem) {
    playback.rate = 44100;
    TestSoundPlayer player(playback, devices);
    player.start();
    EXPECT_EQ(devices.volumes["speakers"], 0.5);
    EXPECT_EQ(player.sampleRate(), 44100);
    player.play(-35, 1.4);
    ASSERT_EQ(playback.scheduled.size(), 1u);
    EXPECT_EQ(playback.scheduled[0].size(), 61739u);
    player.stop();
    EXPECT_FALSE(playback.started);
    EXPECT_EQ(devices.volumes["speakers"], 0.8);
    player.stop();
    // One write lowers the volume and one restores it; the second stop() must not add a third.
    EXPECT_EQ(devices.volumeWrites.size(), 2u);
}

TEST_F(TestSoundPlayerTest, FailuresLeaveTheVolumeAsFound) {
    devices.speakers.reset();
    TestSoundPlayer withoutSpeakers(playback, devices);
    try {
        withoutSpeakers.start();
        FAIL() << "started without speakers";
    } catch (const AudioFailure& failure) {
        EXPECT_EQ(failure.kind(), AudioFailure::Kind::noBuiltInSpeakers);
        EXPECT_STREQ(failure.what(), "This Mac's built-in speakers aren't available for the microphone check.");
    }
    EXPECT_TRUE(devices.volumeWrites.empty());

    devices.speakers = "speakers";
    playback.failStart = true;
    TestSoundPlayer refused(playback, devices);
    EXPECT_THROW(refused.start(), std::runtime_error);
    EXPECT_EQ(devices.volumes["speakers"], 0.8);

    // A volume that cannot be read is set for the check and not written back.
    playback.failStart = false;
    devices.volumes.erase("speakers");
    {
        // Leaving this block destroys the player without a stop(), so its destructor has to cope
        // with having no earlier volume to put back.
        TestSoundPlayer unreadable(playback, devices);
        unreadable.start();
        playback.rate = 0;
    }
    EXPECT_EQ(devices.volumes["speakers"], 0.5);
    EXPECT_EQ(devices.volumeWrites.back(), 0.5);
}

TEST_F(TestSoundPlayerTest, FallsBackTo48kHzWhenTheOutputRateIsUnknown) {
    playback.rate = 0;
    TestSoundPlayer player(playback, devices);
    player.start();
    player.play(-45, 1.4);
    // 48000 * 1.4 = 67200 samples, the length for the fallback rate.
    EXPECT_EQ(playback.scheduled.at(0).size(), 67200u);
}
