/*
 * Renders the simulated room and measures it, so that the level the simulator reports can be held
 * against what is really in the samples. Measuring consumes the sound: each call of heard() moves
 * the room on by one second more than it averages, and the disturbance test depends on that
 * timing. The last test checks that machine files supply the sound settings and that bad ones are
 * refused.
 */
#include "Machine.h"
#include "Noise/AWeightingFilter.h"
#include "RoomSound.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace aerlo;
using aerlo::sim::RoomSound;

namespace {

// The A-weighted level of `seconds` of the room, after a second for the filters to settle.
double heard(RoomSound& sound, double seconds) {
    AWeightingFilter filter(RoomSound::sampleRate);
    // The loop counts a tenth of a second for each block of 4800 samples, which holds for a rate
    // of 48000.
    std::vector<float> block(4800);
    double sum = 0;
    std::size_t count = 0;
    for (double t = 0; t < seconds + 1; t += 0.1) {
        sound.render(block.data(), block.size());
        for (float sample : block) {
            const double y = filter.process(sample);
            // Samples of the first second still pass through the filter but are left out of the
            // mean.
            if (t >= 1) {
                sum += y * y;
                ++count;
            }
        }
    }
    // Mean square to decibels. The duration must be above zero, or no sample is counted and the
    // result is not a number.
    return 10 * std::log10(sum / double(count));
}

} // namespace

TEST(RoomSound, FansFollowTheFanLawsAndTheTruthMatchesWhatPlays) {
    // The 15 dB come from a fifth-power law: 50 × log10(2) is 15.05.
    RoomSound sound({{6000, -40, 9, -6}, {6000, -45, 7, -6}}, -90, 3);
    // The broadband part: doubling the speed adds 15 dB.
    EXPECT_NEAR(*sound.fanLevel(0, 3000) - *sound.fanLevel(0, 1500), 15.05, 0.6);
    // A stopped fan has no level at all, and neither has index 2 when there are two fans.
    EXPECT_FALSE(sound.fanLevel(0, 0));
    EXPECT_FALSE(sound.fanLevel(2, 3000));

    for (double rpm : {1500.0, 4000.0, 6000.0}) {
        SCOPED_TRACE(rpm);
        sound.setFanSpeeds({rpm, 0});
        const double truth = sound.truth()["level"].get<double>();
        // Levels add as powers, not as decibels. The 1e-9 is the room floor of -90 dB; the second
        // fan stands still and adds nothing.
        EXPECT_NEAR(truth, 10 * std::log10(std::pow(10, *sound.fanLevel(0, rpm) / 10) + 1e-9), 0.01);
        EXPECT_NEAR(heard(sound, 6), truth, 0.5);
    }
    // With both fans stopped only the floor is left to hear.
    sound.setFanSpeeds({0, 0});
    EXPECT_NEAR(heard(sound, 6), -90, 0.5);
}

TEST(RoomSound, DisturbancesOnDemand) {
    RoomSound sound({{6000, -40, 9, -6}}, -80, 5);
    sound.disturb("louder", 3);
    EXPECT_EQ(sound.truth()["disturbance"], "louder");
    // This plays about 2.5 of the 3 seconds, so the whole measurement lies within the louder
    // stretch, 20 dB above the floor. The next call plays two more and passes its end.
    EXPECT_NEAR(heard(sound, 1.5), -60, 0.7);
    heard(sound, 1); // the louder room has passed
    EXPECT_TRUE(sound.truth()["disturbance"].is_null());
    EXPECT_NEAR(heard(sound, 3), -80, 0.7);

    // A knock is brief, so the peak of the first block is checked instead of an average.
    sound.disturb("knock", 0);
    std::vector<float> block(4800);
    sound.render(block.data(), block.size());
    float peak = 0;
    for (float sample : block) peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.05f);

    sound.disturb("speech", 2);
    // About 1.8 seconds are played, within the 2 seconds of speech.
    EXPECT_GT(heard(sound, 0.8), -45);
    EXPECT_THROW(sound.disturb("whistle", 1), std::invalid_argument);
}

TEST(RoomSound, MachineFilesCarryTheSound) {
    // The fan text brings its own leading comma and the root text its trailing one, so the JSON
    // stays valid when either is empty.
    const auto withSound = [](const std::string& fan, const std::string& root) {
        return R"({"identity":{"model":"M","chip":"C","system":"S"},"regions":{"cpu":{"capacity":1},"gpu":{"capacity":1}},)" +
               root + R"("fans":[{"min":1000,"max":5000)" + fan + "}]}";
    };
    const auto machine = sim::Machine::fromJsonText(withSound(R"(,"loudness":-38,"blades":11)", R"("roomFloor":-70,)"));
    EXPECT_EQ(machine.fans[0].loudness, -38);
    EXPECT_EQ(machine.fans[0].blades, 11);
    EXPECT_EQ(machine.roomFloor, -70);
    const auto defaults = sim::Machine::fromJsonText(withSound("", ""));
    EXPECT_EQ(defaults.fans[0].blades, 9);
    // Zero blades, a loudness above zero and a floor that is no number are each refused on their
    // own.
    EXPECT_THROW(sim::Machine::fromJsonText(withSound(R"(,"blades":0)", "")), std::runtime_error);
    EXPECT_THROW(sim::Machine::fromJsonText(withSound(R"(,"loudness":3)", "")), std::runtime_error);
    EXPECT_THROW(sim::Machine::fromJsonText(withSound("", R"("roomFloor":"quiet",)")), std::runtime_error);
}
