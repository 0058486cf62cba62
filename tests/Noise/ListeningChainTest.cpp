// The listening chain against a real simulated Mac playing its room into a private audio server: what the
// meter hears against what the simulated Mac says it played.

#include "Noise/NoiseMeter.h"
#include "Noise/TestSoundPlayer.h"
#include "Platform/Audio/PulseAudioDevices.h"
#include "Platform/Audio/PulseCapture.h"
#include "Platform/Audio/PulsePlayback.h"
#include "Sensing/SMC.h"
#include "Support/PrivateAudioServer.h"
#include "Support/SimulatedMac.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace aerlo;
using aerlo::testing::PrivateAudioServer;
using aerlo::testing::SimulatedMac;

namespace {

void pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// The energy mean of the windows' levels.
double meanLevel(const std::vector<AudioWindow>& windows) {
    double sum = 0;
    for (const auto& window : windows) sum += std::pow(10.0, window.level / 10);
    return 10 * std::log10(sum / double(std::max<std::size_t>(windows.size(), 1)));
}

class ListeningChain : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(audio.running()) << "pulseaudio did not start";
        mac.emplace(SimulatedMac::Options{.sound = true});
        const auto devices = mac->request({{"cmd", "audio"}});
        ASSERT_TRUE(devices.contains("microphone")) << devices.dump();
        ASSERT_TRUE(devices.contains("speakers")) << devices.dump();
    }

    void setFans(double rpm) {
        SMC smc(mac->transport());
        smc.write("Ftst", 1);
        for (int fan = 0; fan < 2; ++fan) {
            smc.write(smc.fanModeKey(fan), 1);
            smc.write("F" + std::to_string(fan) + "Tg", rpm);
        }
        mac->step(30);
    }

    // What the meter hears over `count` windows once the sound of the state played now has reached it: windows
    // are passed over until one comes within 3 dB of the level played, since the way from the speakers to the
    // meter takes longer on a busy machine.
    std::vector<AudioWindow> listen(NoiseMeter& meter, std::size_t count) {
        const double played = trueLevel();
        meter.clearWindows();
        std::vector<AudioWindow> heard;
        bool arrived = false;
        for (int look = 0; heard.size() < count && look < 3000; ++look) { // only a stalled meter ends the looking
            pause(0.01);
            for (auto& window : meter.takeWindows()) {
                arrived = arrived || std::abs(window.level - played) < 3;
                if (arrived) heard.push_back(std::move(window));
            }
        }
        EXPECT_GE(heard.size(), count) << "the meter never heard the level played, " << played << " dB";
        return heard;
    }

    double trueLevel() { return mac->request({{"cmd", "sound"}})["sound"]["level"].get<double>(); }

    PrivateAudioServer audio;
    std::optional<SimulatedMac> mac;
};

} // namespace

TEST_F(ListeningChain, TheMeterHearsTheFansGetLouderAsPlayed) {
    NoiseMeter meter(std::make_unique<PulseCapture>(AudioRoute::current()));
    meter.start();
    ASSERT_TRUE(meter.isRunning());
    EXPECT_EQ(meter.analyzer()->sampleRate(), 48000);

    setFans(2000);
    const double slow = meanLevel(listen(meter, 30));
    const double slowTruth = trueLevel();
    setFans(5000);
    const auto fastWindows = listen(meter, 30);
    const double fast = meanLevel(fastWindows);
    const double fastTruth = trueLevel();

    RecordProperty("slowMeasured", std::to_string(slow));
    RecordProperty("slowTruth", std::to_string(slowTruth));
    RecordProperty("fastMeasured", std::to_string(fast));
    RecordProperty("fastTruth", std::to_string(fastTruth));
    std::printf("fans at 2000 rpm: heard %.2f dB, played %.2f dB; at 5000 rpm: heard %.2f dB, played %.2f dB\n",
                slow, slowTruth, fast, fastTruth);
    EXPECT_GT(fastTruth - slowTruth, 15);
    EXPECT_NEAR(fast - slow, fastTruth - slowTruth, 1.0);
    // The absolute level agrees too: the room reaches the microphone unchanged.
    EXPECT_NEAR(fast, fastTruth, 1.5);
    for (const auto& window : fastWindows) EXPECT_FALSE(window.clipped);
    meter.stop();
}

// Its windows are looked at until the room has been quiet again for about a second (12 windows of 4096 samples),
// however late a busy machine hands the meter its sound.
TEST_F(ListeningChain, AKnockShowsAsLoudWindows) {
    NoiseMeter meter(std::make_unique<PulseCapture>(AudioRoute::current()));
    meter.start();
    const double quiet = meanLevel(listen(meter, 15));
    meter.clearWindows();
    mac->request({{"cmd", "disturb"}, {"kind", "knock"}});
    int loud = 0;
    int quietAfter = 0;
    for (int look = 0; (loud == 0 || quietAfter < 12) && look < 3000; ++look) { // only a stalled meter ends it
        pause(0.01);
        for (const auto& window : meter.takeWindows()) {
            const bool knock = window.level > quiet + 20;
            loud += knock;
            quietAfter = knock ? 0 : quietAfter + (loud > 0);
        }
    }
    EXPECT_GE(loud, 1);
    EXPECT_LE(loud, 4); // a knock is short
}

// A loaded machine can leave the simulated Mac unscheduled for a moment: the room must go on sounding meanwhile,
// since a gap of silence is no sound a real room makes, and a calibration rejects the take it falls in. The
// windows looked at run from once the meter hears the fans' new level to a knock made after the stall, so they
// hold the stall however late a busy machine hands the meter its sound.
TEST_F(ListeningChain, TheRoomGoesOnSoundingWhileTheSimulatedMacStalls) {
    NoiseMeter meter(std::make_unique<PulseCapture>(AudioRoute::current()));
    meter.start();
    setFans(3000);
    const double played = trueLevel();
    listen(meter, 1);
    pause(0.5);
    ::kill(mac->pid(), SIGSTOP);
    pause(0.15);
    ::kill(mac->pid(), SIGCONT);
    pause(1.0);
    mac->request({{"cmd", "disturb"}, {"kind", "knock"}});
    std::vector<AudioWindow> windows;
    bool knocked = false;
    for (int look = 0; !knocked && look < 3000; ++look) { // only a stalled meter ends the looking
        pause(0.01);
        for (auto& window : meter.takeWindows()) {
            knocked = knocked || window.level > played + 10;
            if (!knocked) windows.push_back(std::move(window));
        }
    }
    ASSERT_TRUE(knocked) << "the meter never heard the knock made after the stall";
    ASSERT_GE(windows.size(), 15u);
    std::vector<double> levels;
    for (const auto& window : windows) {
        levels.push_back(window.level);
        EXPECT_FALSE(window.hasGap) << "part of a window was silence while the simulated Mac stalled";
    }
    std::sort(levels.begin(), levels.end());
    const double median = levels[levels.size() / 2];
    EXPECT_GT(levels.front(), median - 3) << "a window fell silent while the simulated Mac stalled";
}

TEST_F(ListeningChain, WithoutTheMicrophoneTheMeterDoesNotStart) {
    mac->fault("noMicrophone");
    NoiseMeter meter(std::make_unique<PulseCapture>(AudioRoute::current()));
    try {
        meter.start();
        FAIL() << "started without a microphone";
    } catch (const AudioFailure& failure) {
        EXPECT_EQ(failure.kind(), AudioFailure::Kind::noMicrophone);
        EXPECT_STREQ(failure.what(), "No microphone is available.");
    }
    PulseAudioDevices devices;
    EXPECT_FALSE(devices.defaultInputDevice());
    EXPECT_EQ(devices.defaultInputName(), std::nullopt);
}

TEST_F(ListeningChain, DevicesAreTheSimulatedMacsOwn) {
    PulseAudioDevices devices;
    const auto speakers = devices.builtInOutputDevice();
    ASSERT_TRUE(speakers);
    EXPECT_EQ(*speakers, mac->request({{"cmd", "audio"}})["speakers"].get<std::string>());
    EXPECT_EQ(devices.defaultInputName(), "Simulated Mac Microphone");

    EXPECT_TRUE(devices.setOutputVolume(*speakers, 0.3));
    EXPECT_NEAR(*devices.volumeScalar(*speakers, AudioScope::output), 0.3, 1e-4);
    EXPECT_NEAR(*devices.volumeDecibels(*speakers, AudioScope::output), 60 * std::log10(0.3), 0.05);
    EXPECT_TRUE(devices.setOutputVolume(*speakers, 7));
    EXPECT_NEAR(*devices.volumeScalar(*speakers, AudioScope::output), 1.0, 1e-4);
    EXPECT_FALSE(devices.volumeScalar("no such device", AudioScope::output));

    // The test sound plays at half volume and leaves the speakers as it found them.
    devices.setOutputVolume(*speakers, 0.8);
    PulsePlayback playback;
    {
        TestSoundPlayer player(playback, devices);
        player.start();
        EXPECT_EQ(player.sampleRate(), 48000);
        EXPECT_NEAR(*devices.volumeScalar(*speakers, AudioScope::output), 0.5, 1e-4);
        player.play(-25, 0.2);
    }
    EXPECT_NEAR(*devices.volumeScalar(*speakers, AudioScope::output), 0.8, 1e-4);
}

namespace {

// The process that holds `name` on the session bus, 0 when none does or there is no bus.
pid_t busNameOwner(const std::string& name) {
    const std::string command = "dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus "
                                "/org/freedesktop/DBus org.freedesktop.DBus.GetConnectionUnixProcessID string:" +
                                name + " 2>/dev/null";
    FILE* reply = ::popen(command.c_str(), "r");
    if (reply == nullptr) return 0;
    unsigned pid = 0;
    if (std::fscanf(reply, " uint32 %u", &pid) != 1) pid = 0;
    ::pclose(reply);
    return pid_t(pid);
}

} // namespace

// Two tests' servers side by side on one session bus, as when the suite runs in parallel from a desktop's terminal
// beside the desktop's own server: both serve (a server answers its first client only once it is through its
// start, names on the bus included), and neither holds a name there.
TEST(PrivateAudioServers, ServeSideBySideWithoutANameOnTheSessionBus) {
    PrivateAudioServer first;
    PrivateAudioServer second;
    ASSERT_TRUE(first.running()) << "pulseaudio did not start";
    ASSERT_TRUE(second.running()) << "a second pulseaudio did not start beside the first";
    for (const auto* server : {&first, &second}) {
        const std::string info = "pactl --server=unix:" + server->socket().string() + " info >/dev/null";
        EXPECT_EQ(std::system(info.c_str()), 0) << server->socket() << " does not serve";
    }
    for (const char* name : {"org.PulseAudio1", "org.pulseaudio.Server"}) {
        const pid_t owner = busNameOwner(name);
        EXPECT_NE(owner, first.pid()) << name;
        EXPECT_NE(owner, second.pid()) << name;
    }
}
