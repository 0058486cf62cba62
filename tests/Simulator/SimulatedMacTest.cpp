/*
 * Starts a simulated Mac for nearly every test and checks it from outside, through the two sockets
 * it serves. SMC clients opened on mac.transport() read and write keys as an app would, while
 * control requests move time, set workloads, inject faults and put the machine to sleep. What one
 * channel changes is then looked for on the other, or through calls such as
 * HostInfo::thermalState() that are given no machine. Most fan tests go through takeFan(), because
 * manual mode is refused until the unlock key is set. The last tests cover the process itself: its
 * end after its parent's, its handling of malformed input, its line bound and its help text.
 */
#include "Support/SimulatedMac.h"

#include "ControlCommands.h"
#include "Platform/FrontmostApplication.h"
#include "Platform/HostInfo.h"
#include "Platform/SimulatorControl.h"
#include "Platform/UnixSocket.h"
#include "Sensing/HardwareInfo.h"
#include "Sensing/SMC.h"
#include "Server.h"
#include "Support/EventWait.h"
#include "Support/TemporaryDirectory.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {

using testing::SimulatedMac;

// Asks for the state anew at each call, so calls on either side of a step give a before and an
// after.
double region(SimulatedMac& mac, const char* name) { return mac.state()["regions"][name].get<double>(); }

// The order matters: with Ftst still 0 the mode write is refused as keyNotWritable. The mode key
// comes from the client because its spelling differs between machines (F0Md or F0md).
void takeFan(SMC& smc, int fan, double rpm) {
    smc.write("Ftst", 1);
    smc.write(smc.fanModeKey(fan), 1);
    smc.write("F" + std::to_string(fan) + "Tg", rpm);
}

TEST(SimulatedMac, EveryMachineServesItsKeysAndIdentity) {
    struct Expected {
        const char* machine;
        const char* model;
        ChipFamily family;
        int fans;
        const char* system;
    };
    // One machine stays on a system without live activities, so both sides of that gate run.
    const char* newer = "Version 27.3 (Build 27D50)";
    const Expected machines[] = {{"mac15-6", "Mac15,6", ChipFamily::m3, 2, newer},
                                 {"mac16-10", "Mac16,10", ChipFamily::m4, 1, newer},
                                 {"mac14-2", "Mac14,2", ChipFamily::m2, 0, newer},
                                 {"macbookpro17-1", "MacBookPro17,1", ChipFamily::m1, 1, "Version 26.1 (Build 25B78)"},
                                 {"mac17-9", "Mac17,9", ChipFamily::m5, 2, newer}};
    for (const auto& expected : machines) {
        SCOPED_TRACE(expected.machine);
        // Lives for one pass of the loop, so one machine has gone before the next starts. The
        // identity checks below rely on this, since they name no machine.
        SimulatedMac mac({.machine = expected.machine});
        SMC smc(mac.transport());
        const auto keys = smc.allKeys();
        // The machine's own count must agree with the keys it lists, and #KEY is itself one of
        // those listed.
        EXPECT_EQ(double(keys.size()), smc.readNumber("#KEY"));
        for (const char* key : {"#KEY", "FNum", "PSTR", "Ftst"})
            EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
        const auto temperatures = std::count_if(keys.begin(), keys.end(), [](const std::string& k) { return k[0] == 'T'; });
        EXPECT_GE(temperatures, 25);
        EXPECT_EQ(smc.fanCount(), expected.fans);
        for (const auto& key : keys) {
            if (key[0] != 'T') continue;
            const SMCValue value = smc.read(key);
            // Temperature keys of other types are skipped, so the bounds below apply to the float
            // and the signed fixed-point encodings.
            if (value.type != "flt " && value.type != "sp78") continue;
            const auto celsius = SMC::decode(value.type, value.bytes);
            ASSERT_TRUE(celsius) << key;
            // No workload was set and no time stepped, so the readings should still lie near room
            // temperature.
            EXPECT_GT(*celsius, 15) << key;
            EXPECT_LT(*celsius, 45) << key;
        }
        const auto power = systemPower(smc);
        ASSERT_TRUE(power);
        EXPECT_GT(*power, 1);

        // read() is given no machine, so it has to find the simulated one by itself; these checks
        // would fail if it reported the host instead.
        const HardwareInfo info = HardwareInfo::read();
        EXPECT_EQ(info.model, expected.model);
        EXPECT_EQ(detectChipFamily(info.chip), expected.family);
        EXPECT_EQ(info.system, expected.system);
        EXPECT_TRUE(MachineDescription::readMarketingName());
    }
}

TEST(SimulatedMac, TwoClientsSeeTheSameFanMove) {
    SimulatedMac mac;
    SMC writer(mac.transport());
    SMC reader(mac.transport());
    EXPECT_EQ(reader.readNumber("F0Md"), 0.0);
    takeFan(writer, 0, 4000);
    EXPECT_EQ(reader.readNumber("F0Md"), 1.0);
    EXPECT_EQ(reader.readNumber("F0Tg"), 4000.0);
    // Read after the target was written but before time moves, so it is still the speed the fan
    // started from.
    const double before = *reader.readNumber("F0Ac");
    mac.step(1);
    const double during = *reader.readNumber("F0Ac");
    EXPECT_GT(during, before);
    EXPECT_LT(during, 4000); // the fan slews; it does not jump
    // With the first step this makes 21 simulated seconds, enough for the fan to settle within 1
    // rpm of its target.
    mac.step(20);
    EXPECT_NEAR(*reader.readNumber("F0Ac"), 4000, 1);
    // The other fan stayed with the firmware.
    EXPECT_EQ(reader.readNumber("F1Md"), 0.0);
}

TEST(SimulatedMac, ManualModeNeedsTheFanTestUnlock) {
    SimulatedMac mac;
    SMC smc(mac.transport());
    // Caught by hand rather than with EXPECT_THROW, so that the kind and the result code can be
    // checked too: the refusal must come from the SMC as a result, not from a broken connection.
    try {
        smc.write("F0Md", 1);
        FAIL() << "manual mode accepted without Ftst";
    } catch (const SMCError& error) {
        EXPECT_EQ(error.kind(), SMCError::Kind::smcResult);
        EXPECT_EQ(error.code(), SMCResult::keyNotWritable);
    }
    // A refused write must leave the mode as it was.
    EXPECT_EQ(smc.readNumber("F0Md"), 0.0);

    takeFan(smc, 0, 3000);
    EXPECT_EQ(smc.readNumber("F0Md"), 1.0);
    // Clearing the unlock hands every fan back to the firmware.
    smc.write("Ftst", 0);
    EXPECT_EQ(smc.readNumber("F0Md"), 0.0);

    // A Mac without the unlock key takes manual mode directly.
    mac.fault("noFanTest");
    // The first client was opened while Ftst still existed; this one meets the machine without it
    // from the start.
    SMC fresh(mac.transport());
    EXPECT_THROW(fresh.read("Ftst"), SMCError);
    fresh.write("F0Md", 1);
    EXPECT_EQ(fresh.readNumber("F0Md"), 1.0);
}

TEST(SimulatedMac, TargetsOutsideTheRangeAreClamped) {
    SimulatedMac mac;
    SMC smc(mac.transport());
    // The write succeeds and the stored target is limited, so a caller learns the effective value
    // by reading it back.
    takeFan(smc, 0, 99999);
    EXPECT_EQ(smc.readNumber("F0Tg"), smc.readNumber("F0Mx"));
    // The fan is still in manual mode from takeFan(), so the target can be written alone.
    smc.write("F0Tg", 10);
    EXPECT_EQ(smc.readNumber("F0Tg"), smc.readNumber("F0Mn"));
}

TEST(SimulatedMac, LowerCaseModeKeyAndFixedPointFans) {
    SimulatedMac mac({.machine = "macbookpro17-1"});
    SMC smc(mac.transport());
    EXPECT_EQ(smc.fanModeKey(0), "F0md");
    EXPECT_EQ(smc.read("F0Mx").type, "fpe2");
    // fpe2 keeps two fraction bits, so 5000.75 would fit as 20003 / 4. The expected 5000.0
    // therefore pins that the target comes back in whole rpm.
    takeFan(smc, 0, 5000.75);
    mac.step(30);
    EXPECT_EQ(smc.readNumber("F0Tg"), 5000.0);
    // The level is the speed's place between the fan's minimum and maximum: 3800 / 6000, about
    // 0.63.
    EXPECT_NEAR(*fanLevel(smc, 0), (5000.0 - 1200) / (7200 - 1200), 0.01);
}

TEST(SimulatedMac, HeatsUnderLoadAndCoolsWithMoreAirflow) {
    SimulatedMac mac;
    SMC smc(mac.transport());
    const double idle = region(mac, "cpu");
    const double idlePower = *systemPower(smc);
    mac.setWorkload(1.0, 1.0);
    mac.step(60);
    EXPECT_GT(*systemPower(smc), idlePower + 30);
    EXPECT_GT(region(mac, "cpu"), idle + 20);

    // Both fans are taken, otherwise the firmware would speed up the other one and hide the effect
    // of low airflow.
    takeFan(smc, 0, 1200);
    takeFan(smc, 1, 1200);
    // Long enough for the temperatures to settle, so the two fan speeds are compared at rest and
    // not during the warm-up.
    mac.step(900);
    const double slowFans = region(mac, "cpu");
    smc.write("F0Tg", 6000);
    smc.write("F1Tg", 6300);
    mac.step(900);
    const double fastFans = region(mac, "cpu");
    EXPECT_LT(fastFans, slowFans - 8);

    // Sensors read their region, with a little noise.
    EXPECT_NEAR(*smc.readNumber("Tp01"), fastFans, 6);

    // The fans stay at their high manual targets, so the fall in temperature comes from the load
    // alone.
    mac.setWorkload(0);
    mac.step(900);
    EXPECT_LT(region(mac, "cpu"), fastFans - 15);
}

TEST(SimulatedMac, FirmwareRaisesTheFansWithTemperature) {
    SimulatedMac mac;
    SMC smc(mac.transport());
    mac.step(5);
    const double idleFan = *smc.readNumber("F0Ac");
    mac.setWorkload(1.0, 1.0);
    mac.step(900);
    EXPECT_GT(*smc.readNumber("F0Ac"), idleFan + 1000);
    // The mode still reads 0, so the rise came from the firmware's own control and not from a
    // manual target.
    EXPECT_EQ(smc.readNumber("F0Md"), 0.0);
}

TEST(SimulatedMac, ThermalPressureFollowsTemperatureWithHysteresis) {
    SimulatedMac mac; // fair 88, serious 100, critical 108, hysteresis 4
    auto setCpu = [&](double celsius) {
        mac.request({{"cmd", "setTemperature"}, {"region", "cpu"}, {"celsius", celsius}});
        return HostInfo::thermalState();
    };
    EXPECT_EQ(HostInfo::thermalState(), ThermalState::nominal);
    EXPECT_EQ(setCpu(101), ThermalState::serious);
    // A level is left only below its threshold less the hysteresis: 97 is under 100 but not under
    // 100 - 4 = 96, so the state stays serious.
    EXPECT_EQ(setCpu(97), ThermalState::serious);
    // 95 is below 96, which ends serious, and still above the 88 at which fair begins.
    EXPECT_EQ(setCpu(95), ThermalState::fair);
    EXPECT_EQ(setCpu(110), ThermalState::critical);
    // 60 lies below 88 - 4 = 84 as well, so the state falls from critical to nominal in one move.
    EXPECT_EQ(setCpu(60), ThermalState::nominal);
}

// A desktop that names the app in front.
struct NamedFront final : FrontmostApplication {
    std::optional<std::string> name() override { return "Terminal"; }
};

// The workload may name the application in front: the app's question then hears that name, and while the
// workload names none (or the Mac sleeps) the desktop's answer stands.
TEST(SimulatedMac, TheWorkloadNamesTheFrontApplication) {
    SimulatedMac mac;
    SimulatedOrDesktopFrontmost front(std::make_unique<NamedFront>(), mac.controlSocket());
    EXPECT_EQ(front.name(), "Terminal") << "a constant workload that names none";
    mac.request({{"cmd", "setWorkload"},
                 {"workload",
                  {{"kind", "timeline"},
                   {"steps", {{{"at", 0}, {"cpu", 0.1}, {"front", "Code"}}, {{"at", 60}, {"cpu", 0.6}}}}}}});
    // The step at 0 is in force at once, without time moving.
    EXPECT_EQ(front.name(), "Code");
    // Passes the step at 60, which sets a load but names no application, so the desktop answers
    // again; the earlier name must not linger.
    mac.step(61);
    EXPECT_EQ(front.name(), "Terminal");
    mac.request({{"cmd", "setWorkload"}, {"workload", {{"kind", "constant"}, {"cpu", 0.2}, {"front", "Mail"}}}});
    EXPECT_EQ(front.name(), "Mail");
    mac.request({{"cmd", "sleep"}});
    EXPECT_EQ(front.name(), "Terminal");

    // Nothing listens at this path and there is no desktop to fall back on, so the answer must be
    // none rather than an error.
    SimulatedOrDesktopFrontmost nobody(nullptr, mac.controlSocket().string() + ".absent");
    EXPECT_EQ(nobody.name(), std::nullopt) << "no simulated Mac and no desktop";
}

TEST(SimulatedMac, SleepAndWakeAreAnnouncedAndReturnTheFans) {
    SimulatedMac mac;
    SimulatorControl events(mac.controlSocket());
    // Subscribing has to come before the sleep request, or the willSleep event would have nobody
    // to go to.
    ASSERT_TRUE(events.request({{"cmd", "subscribe"}}));
    SMC smc(mac.transport());
    takeFan(smc, 0, 5000);
    mac.request({{"cmd", "sleep"}});
    auto event = events.nextMessage(2);
    ASSERT_TRUE(event);
    EXPECT_EQ((*event)["event"], "willSleep");
    // Both the mode and the unlock are cleared, so after waking a client has to go through the
    // whole of takeFan() again.
    EXPECT_EQ(smc.readNumber("F0Md"), 0.0);
    EXPECT_EQ(smc.readNumber("Ftst"), 0.0);
    mac.step(60);
    EXPECT_EQ(smc.readNumber("F0Ac"), 0.0);
    mac.request({{"cmd", "wake"}});
    event = events.nextMessage(2);
    ASSERT_TRUE(event);
    EXPECT_EQ((*event)["event"], "didWake");
}

TEST(SimulatedMac, InjectedFaults) {
    SimulatedMac mac;
    SMC smc(mac.transport());

    mac.fault("readFails", {{"key", "Tp01"}});
    EXPECT_THROW(smc.read("Tp01"), SMCError);
    // The fault is tied to the key it names; other sensors go on reading.
    EXPECT_TRUE(smc.readNumber("Tp05"));

    mac.fault("writesFail");
    EXPECT_THROW(smc.write("Ftst", 1), SMCError);
    // The false lifts the fault again; without this the writes in takeFan() below would throw.
    mac.fault("writesFail", {}, false);

    mac.fault("fanStuckManual", {{"fan", 0}});
    takeFan(smc, 0, 3000);
    // Both ways of giving the fan back are tried. The writes are accepted, yet the mode stays
    // manual, so a client notices the fault only by reading the mode back.
    smc.write("F0Md", 0);
    smc.write("Ftst", 0);
    EXPECT_EQ(smc.readNumber("F0Md"), 1.0);

    const double keysBefore = *smc.readNumber("#KEY");
    mac.fault("noPower");
    EXPECT_EQ(systemPower(smc), std::nullopt);
    // The count drops by one, so the power key disappears from the machine instead of staying
    // listed and failing to read.
    EXPECT_EQ(smc.readNumber("#KEY"), keysBefore - 1);

    mac.fault("serviceAbsent");
    try {
        SMC absent(mac.transport());
        FAIL() << "opened an absent service";
    } catch (const SMCError& error) {
        EXPECT_EQ(error.kind(), SMCError::Kind::serviceNotFound);
    }
    // The client opened earlier fails differently: a new one finds no service, while this one has
    // a connection whose calls fail.
    try {
        smc.read("FNum");
        FAIL() << "an open connection kept working without the service";
    } catch (const SMCError& error) {
        EXPECT_EQ(error.kind(), SMCError::Kind::callFailed);
    }
    mac.request({{"cmd", "clearFaults"}});
    EXPECT_EQ(smc.readNumber("FNum"), 2.0); // the connection is made again
    EXPECT_TRUE(systemPower(smc));
}

// The process that started it may crash: it must not stay behind holding that process's output open.
TEST(SimulatedMac, EndsOnceItsParentHasGone) {
    // Everything the spawned program needs is built before the fork, so the child has little left
    // to do but spawn it and report.
    testing::TemporaryDirectory folder;
    const std::string program = (SimulatedMac::binDirectory() / "aerlo-simmac").string();
    const std::string machine = SimulatedMac::machineFile("mac15-6").string();
    const std::string socket = (folder / "smc.sock").string(), control = (folder / "control.sock").string();
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The forked process stands in for a test that crashes: it starts the simulator, names itself
    // as its parent and leaves at once.
    const pid_t parent = ::fork();
    ASSERT_GE(parent, 0);
    if (parent == 0) {
        char self[16];
        std::snprintf(self, sizeof self, "%d", int(::getpid()));
        const char* argv[] = {program.c_str(), "--machine", machine.c_str(), "--socket", socket.c_str(),
                              "--control", control.c_str(), "--workload", "idle", "--virtual-clock",
                              "--no-sound", "--parent", self, nullptr};
        pid_t child = -1;
        // A failed spawn is sent through the pipe as -1, so the test can assert on it in its own
        // process.
        if (::posix_spawn(&child, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) != 0) child = -1;
        (void)!::write(ends[1], &child, sizeof child);
        ::_exit(0);
    }
    ::close(ends[1]);
    // With the write end closed here, a parent that dies before spawning gives end of file, and so
    // a short read, instead of a wait without end.
    pid_t simulator = 0;
    ASSERT_EQ(::read(ends[0], &simulator, sizeof simulator), ssize_t(sizeof simulator));
    ::close(ends[0]);
    ::waitpid(parent, nullptr, 0);
    ASSERT_GT(simulator, 0);

    // Reparented, it ends by itself (a zombie until whoever adopted it reaps it).
    const auto gone = [simulator] {
        // No file means the process has already been reaped.
        std::ifstream stat("/proc/" + std::to_string(simulator) + "/stat");
        std::string line;
        if (!std::getline(stat, line)) return true;
        // The state follows the command name, which stands in parentheses and may itself hold
        // spaces or parentheses, hence the search from the end. In "812 (aerlo-simmac) Z 1" the
        // letter lies two past the last parenthesis.
        const auto close = line.rfind(')');
        return close != std::string::npos && close + 2 < line.size() && line[close + 2] == 'Z';
    };
    const auto givenUp = std::chrono::steady_clock::now() + testing::eventWait;
    while (!gone() && std::chrono::steady_clock::now() < givenUp) std::this_thread::yield();
    // Asked once more because the loop also ends when time runs out. A simulator still alive is
    // then killed, so a failing test leaves none behind.
    const bool ended = gone();
    if (!ended) ::kill(simulator, SIGKILL);
    EXPECT_TRUE(ended);
}

TEST(SimulatedMac, GarbageLeavesItServing) {
    SimulatedMac mac;
    {
        int error = 0;
        FileDescriptor raw = UnixSocket::connect(mac.smcSocket(), error);
        ASSERT_TRUE(raw);
        // A frame with another selector is answered with a kernel error.
        std::uint8_t frame[84] = {7};
        ASSERT_TRUE(UnixSocket::writeAll(raw.get(), frame, sizeof(frame)));
        std::uint8_t reply[84];
        ASSERT_TRUE(UnixSocket::readExactly(raw.get(), reply, sizeof(reply), 2));
        // The result code is the first four bytes of the reply, copied out because the buffer need
        // not be aligned for an integer.
        std::int32_t code;
        std::memcpy(&code, reply, 4);
        EXPECT_EQ(code, KernReturn::badArgument);
        // Then random bytes and a torn frame.
        std::mt19937 random(3);
        // 5000 bytes make 59 whole frames of 84 and 44 bytes over; the 30 sent after them bring
        // the remainder to 74, still short of a frame when the connection ends. The fixed seed
        // repeats the same noise in each run.
        std::vector<std::uint8_t> noise(5000);
        for (auto& byte : noise) byte = std::uint8_t(random());
        UnixSocket::writeAll(raw.get(), noise.data(), noise.size());
        UnixSocket::writeAll(raw.get(), frame, 30);
    }
    {
        int error = 0;
        FileDescriptor raw = UnixSocket::connect(mac.controlSocket(), error);
        ASSERT_TRUE(raw);
        // Four kinds of bad input: text that is no JSON, a command that is no string, JSON that is
        // no object, and a long line without its newline.
        const std::string junk = "not json\n{\"cmd\":42}\n[]\n" + std::string(70000, 'x');
        UnixSocket::writeAll(raw.get(), junk.data(), junk.size());
    }
    // The default is true, so a reply that lacks "ok" fails the check as well.
    EXPECT_FALSE(mac.tryRequest({{"cmd", "nonsense"}})->value("ok", true));
    EXPECT_FALSE(mac.tryRequest({{"cmd", "step"}, {"seconds", "ten"}})->value("ok", true));
    EXPECT_FALSE(mac.tryRequest({{"cmd", "fault"}, {"fault", "fanStuckManual"}, {"fan", 9}})->value("ok", true));
    // Indices beyond any integer's range are refused, never wrapped onto fan 0.
    for (const auto& fan : {nlohmann::json(4294967296ull), nlohmann::json(18446744073709551615ull), nlohmann::json(-1),
                            nlohmann::json(0.5)}) {
        // Each value would land on a plausible number if converted carelessly: 4294967296 cut to
        // 32 bits is 0, 18446744073709551615 read as signed is -1, and 0.5 truncates to 0.
        EXPECT_FALSE(mac.tryRequest({{"cmd", "fault"}, {"fault", "fanStuckManual"}, {"fan", fan}})->value("ok", true))
            << fan;
        EXPECT_FALSE(mac.tryRequest({{"cmd", "fanLevel"}, {"fan", fan}, {"rpm", 2000}})->value("ok", true)) << fan;
    }
    // A state without a stuckFans entry counts as empty, so this holds whether the list is left
    // out or sent with nothing in it.
    EXPECT_TRUE(mac.state()["faults"].value("stuckFans", nlohmann::json::array()).empty())
        << mac.state()["faults"];
    ASSERT_TRUE(mac.running());
    SMC smc(mac.transport());
    EXPECT_EQ(smc.readNumber("FNum"), 2.0);
    EXPECT_THROW(smc.read("ZZZZ"), SMCError);
}

// What a control connection receives until the simulated Mac closes it; none when it stays open and silent for
// `seconds`.
std::optional<std::string> receivedUntilClosed(int fd, double seconds) {
    std::string received;
    char chunk[4096];
    for (;;) {
        pollfd readable{fd, POLLIN, 0};
        // The limit applies to each wait and not to the whole exchange: data that keeps arriving
        // starts it again. A failed poll also gives none.
        if (::poll(&readable, 1, int(seconds * 1000)) <= 0) return std::nullopt;
        const ssize_t count = ::recv(fd, chunk, sizeof chunk, 0);
        if (count <= 0) return received; // ended, or reset for the bytes left unread
        received.append(chunk, std::size_t(count));
    }
}

// A control line has a bound: one that runs on past it unended is answered with an error and its connection
// closed, so a client that never ends its line cannot make the simulated Mac hold ever more. A line as long as
// the bound is served.
TEST(SimulatedMac, AControlLinePastTheBoundIsRefused) {
    SimulatedMac mac;
    int error = 0;
    FileDescriptor atBound = UnixSocket::connect(mac.controlSocket(), error);
    ASSERT_TRUE(atBound);
    std::string line = R"({"cmd":"ping"})";
    // Padded with spaces, which JSON allows after a value, to exactly the bound; the newline added
    // next is not counted in it.
    line.resize(sim::Server::maximumLine, ' ');
    line += '\n';
    ASSERT_TRUE(UnixSocket::writeAll(atBound.get(), line.data(), line.size()));
    std::string reply;
    // Taken byte by byte because the reply's length is not known: asking for more than was sent
    // would wait until the timeout.
    for (char byte = 0; reply.find('\n') == std::string::npos;) {
        ASSERT_TRUE(UnixSocket::readExactly(atBound.get(), &byte, 1, 20)) << "no reply to a line at the bound";
        reply += byte;
    }
    EXPECT_TRUE(nlohmann::json::parse(reply).value("ok", false)) << reply;

    FileDescriptor past = UnixSocket::connect(mac.controlSocket(), error);
    ASSERT_TRUE(past);
    // Four times the bound and without a newline, so the line can be refused only for its length.
    const std::string endless(4 * sim::Server::maximumLine, 'x');
    UnixSocket::writeAll(past.get(), endless.data(), endless.size()); // cut short once the connection closes
    const auto answer = receivedUntilClosed(past.get(), 20);
    ASSERT_TRUE(answer) << "neither an answer nor the connection closed: the line is still being taken in";
    // Compared whole, so the error must be sent once, with nothing after it before the connection
    // closes.
    EXPECT_EQ(*answer, "{\"ok\":false,\"error\":\"line too long\"}\n");
    EXPECT_TRUE(mac.tryRequest({{"cmd", "ping"}})->value("ok", false));
}

// The help names every command the control channel takes, and the channel takes no other.
TEST(SimulatedMac, TheHelpListsEveryControlCommand) {
    const std::string program = (SimulatedMac::binDirectory() / "aerlo-simmac").string();
    // pclose as the deleter closes the pipe and reaps the program, also when an assertion leaves
    // the test early.
    std::unique_ptr<FILE, int (*)(FILE*)> output(::popen((program + " --help").c_str(), "r"), ::pclose);
    ASSERT_TRUE(output);
    std::string help;
    char chunk[4096];
    for (std::size_t read; (read = std::fread(chunk, 1, sizeof chunk, output.get())) > 0;) help.append(chunk, read);
    EXPECT_NE(help.find("\n  disturb {"), std::string::npos) << help;

    SimulatedMac mac;
    for (const auto& command : sim::controlCommands) {
        const std::string name(command.name);
        // The line break and indent before the name and the mark after it keep a mention
        // elsewhere, or a longer name with the same beginning, from counting as the entry.
        EXPECT_NE(help.find("\n  " + name + (command.arguments.empty() ? ":" : " {")), std::string::npos) << name;
        // Sent without arguments, so a command may well be refused; what matters is that the
        // refusal is not for an unknown name.
        const auto reply = mac.tryRequest({{"cmd", name}});
        ASSERT_TRUE(reply) << name;
        EXPECT_EQ(reply->value("error", "").find("unknown command"), std::string::npos) << name << ": " << *reply;
    }
    // Pins the wording searched for in the loop; if the message changed, that search would find
    // nothing and pass for a command the channel does not know.
    EXPECT_EQ(mac.tryRequest({{"cmd", "nonsense"}})->value("error", ""), "unknown command \"nonsense\"");
}

} // namespace
} // namespace aerlo
