// The real app as a process on folders of its own and the simulated Mac, against what a damaged disk, a
// hostile file or a local server that stops answering can hand it: it must start, keep reading the Mac, stay
// small, set the bad file aside (and say so in the control log), and quit within seconds.

#include "App/AppService.h"
#include "Platform/AtomicFile.h"
#include "Platform/JsonCoding.h"
#include "Support/KillStorm.h"
#include "Support/PrivateBus.h"
#include "Support/SimulatedMac.h"
#include "Support/TemporaryDirectory.h"
#include "Workloads/SurgeModel.h"
#include "Workloads/WorkloadModel.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <random>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace aerlo {
namespace {

namespace fs = std::filesystem;
// The waits end as soon as the awaited thing happens; only one that never happens reaches the suite's bound.
using testing::AppProcess;
using testing::Clock;
using testing::eventWaitSeconds;
using testing::secondsSince;
using testing::within;

class AppUnderFaultsTest : public ::testing::Test {
protected:
    // SMC records the simulated Mac has served to `pid`.
    long long smcCalls(pid_t pid) {
        const auto calls = mac.request({{"cmd", "smcCalls"}})["byProcess"];
        const auto key = std::to_string(pid);
        return calls.contains(key) ? calls[key].get<long long>() : 0;
    }
    // Reading the Mac: its calls keep growing from pass to pass. Waited for as long as a busy machine may take
    // to start it; only an app that never reads runs into the bound.
    bool keepsReading(AppProcess& app) {
        if (!within(eventWaitSeconds, [&] { return smcCalls(app.pid()) > 0; })) return false;
        const auto before = smcCalls(app.pid());
        return within(eventWaitSeconds, [&] { return smcCalls(app.pid()) > before; });
    }
    std::vector<std::string> controlLog() { return testing::controlLogChanges(home); }
    // An app on a bus of its own, held in the middle of its ending once it has said on the bus that it is ending.
    struct Ending {
        testing::PrivateBus bus;
        std::map<std::string, std::string> onBus{{"DBUS_SESSION_BUS_ADDRESS", bus.address().toStdString()}};
        QDBusConnection watcher = bus.connect(QStringLiteral("watcher"));
        std::optional<AppProcess> first;
    };
    void holdAnEnding(Ending& ending) {
        ASSERT_FALSE(ending.bus.address().isEmpty());
        auto& first = ending.first.emplace(home, ending.onBus, "first.log");
        ASSERT_TRUE(keepsReading(first)) << first.errors();
        ::kill(first.pid(), SIGTERM);
        const auto signalled = Clock::now();
        while (!AppService::isEnding(ending.watcher) && secondsSince(signalled) < eventWaitSeconds)
            std::this_thread::yield();
        ::kill(first.pid(), SIGSTOP);
        ASSERT_TRUE(AppService::isEnding(ending.watcher)) << "ended before it could be held";
    }

    testing::SimulatedMac mac;
    testing::TemporaryDirectory directory;
    fs::path home = directory.path();
};

// Every stored file, and what each fault looks like in it.
struct StoredFile {
    fs::path path; // under AERLO_HOME
    bool binary = false;
    bool lines = false; // any text reads as lines: only what the reader refuses is set aside
};
using StoredFiles = std::vector<StoredFile>;
const StoredFiles storedFiles = {
    {"config/com.mellorin.aerlo.json"},
    {"data/com.mellorin.aerlo/Workloads/samples.json"},
    {"data/com.mellorin.aerlo/Workloads/surges.json"},
    {"data/com.mellorin.aerlo/Workloads/pattern.json"},
    {"data/com.mellorin.aerlo/Workloads/surge-report.json"},
    {"data/com.mellorin.aerlo/Workloads/surge-parameters.json"},
    {"data/com.mellorin.aerlo/Thermal/manifest.json"},
    {"data/com.mellorin.aerlo/Thermal/traces.bin", true},
    {"data/com.mellorin.aerlo/pending-notifications.json"},
    {"data/com.mellorin.aerlo/Workloads/report.json"},
    {"data/com.mellorin.aerlo/crash-records.txt", false, true},
};
// The learned models are read only beside sound reports, so they take their faults in a home of their own.
const StoredFiles modelFiles = {
    {"data/com.mellorin.aerlo/Workloads/WorkloadModel.mlmodelc"},
    {"data/com.mellorin.aerlo/Workloads/SurgeModel.mlmodelc"},
};
void writeSoundReports(const fs::path& home) {
    const fs::path folder = home / "data/com.mellorin.aerlo/Workloads";
    fs::create_directories(folder);
    writeFileAtomically(folder / "report.json", json::toJson(WorkloadModel::Report{.samples = 10}).dump());
    writeFileAtomically(folder / SurgeModel::reportFile, json::toJson(SurgeModel::Report{}).dump());
    writeFileAtomically(folder / SurgeModel::parametersFile,
                        json::toJson(SurgeModel::Parameters{.champion = "tree"}).dump());
}

enum class Fault { fifo, endlessDevice, hugeValidArray, junk, truncated, outOfRange, deepNesting };

std::string faultName(Fault fault) {
    switch (fault) {
    case Fault::fifo: return "a FIFO";
    case Fault::endlessDevice: return "a link to /dev/zero";
    case Fault::hugeValidArray: return "a 50 MB valid array";
    case Fault::junk: return "binary junk";
    case Fault::truncated: return "a truncated file";
    case Fault::outOfRange: return "NaN and 1e308";
    case Fault::deepNesting: return "deep nesting";
    }
    return "?";
}

std::string junkBytes(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (char& c : bytes) c = char((state ^= state << 13, state ^= state >> 7, state ^= state << 17) & 0xFF);
    return bytes;
}

// The bytes of `fault` for a file; none for a FIFO or a device. A truncated trace file loses half of its last record,
// which is read as before (the records ahead of it kept), so it is not set aside.
std::optional<std::string> faultBytes(Fault fault, const StoredFile& file) {
    switch (fault) {
    case Fault::fifo:
    case Fault::endlessDevice: return std::nullopt;
    case Fault::hugeValidArray: {
        std::string array = "[";
        array.reserve(50 << 20);
        while (array.size() < (50u << 20)) array += "{\"date\":1,\"value\":0.5},";
        array.back() = ']';
        return array;
    }
    case Fault::junk: return junkBytes(64 << 10);
    case Fault::truncated:
        return file.binary ? junkBytes(0) + "AERLOTRC" + std::string("\x02\0\0\0\x1e\0\0\0", 8) + std::string(15, '\0')
                           : R"({"date": 1, "entries": [{"value": 0.5}, {"val)";
    case Fault::outOfRange:
        // A bare trace record with a fan code no record holds.
        return file.binary ? std::string(24, '\0') + std::string("\xfd\0", 2) : R"([{"date": NaN, "value": 1e308}])";
    case Fault::deepNesting: return std::string(100000, '[') + std::string(100000, ']');
    }
    return std::nullopt;
}

bool setAsideExpected(Fault fault, const StoredFile& file) {
    // The crash records read any text as lines; past their 64 KiB (the 50 MB array, the 200 KB of brackets) they
    // are set aside unread.
    if (file.lines)
        return fault == Fault::fifo || fault == Fault::endlessDevice || fault == Fault::hugeValidArray ||
               fault == Fault::deepNesting;
    return !(fault == Fault::truncated && file.binary);
}

// One row of the table per fault, every stored file carrying it at once (the models in a second home): the app
// starts and reads the Mac, stays under a memory bound, sets each bad file aside, logs it, and
// quits within 5 s.
TEST_F(AppUnderFaultsTest, EveryStoredFileUnderEveryFault) {
    constexpr double memoryBoundMiB = 150; // about 60 MiB in use
    for (Fault fault : {Fault::fifo, Fault::endlessDevice, Fault::hugeValidArray, Fault::junk, Fault::truncated,
                        Fault::outOfRange, Fault::deepNesting}) {
        for (const StoredFiles* files : {&storedFiles, &modelFiles}) {
            const std::string row = faultName(fault) + (files == &modelFiles ? " in the models" : "");
            SCOPED_TRACE(row);
            testing::TemporaryDirectory rowHome;
            home = rowHome.path();
            if (files == &modelFiles) writeSoundReports(home);
            for (const auto& file : *files) {
                const fs::path path = home / file.path;
                fs::create_directories(path.parent_path());
                const auto bytes = faultBytes(fault, file);
                if (fault == Fault::endlessDevice) {
                    fs::create_symlink("/dev/zero", path);
                    continue;
                }
                if (!bytes) {
                    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
                    continue;
                }
                // One copy of each content, linked under every name (the 50 MB one would otherwise fill the disk).
                const fs::path source = home / (file.binary ? "binary-source" : "text-source");
                if (!fs::exists(source)) std::ofstream(source, std::ios::binary) << *bytes;
                fs::create_hard_link(source, path);
            }

            const auto started = Clock::now();
            AppProcess app(home);
            ASSERT_TRUE(keepsReading(app)) << app.errors();
            RecordProperty(row + " seconds to read", std::to_string(secondsSince(started)));
            EXPECT_LT(app.residentMiB(), memoryBoundMiB);
            RecordProperty(row + " MiB resident", std::to_string(app.residentMiB()));

            // The settings are set aside at once; the learning files once the model has loaded them.
            for (const auto& file : *files) {
                const fs::path path = home / file.path;
                const auto setAside = [&] {
                    for (const auto& entry : fs::directory_iterator(path.parent_path()))
                        if (entry.path().filename().string().starts_with(path.filename().string() + ".corrupt-"))
                            return true;
                    return false;
                };
                const auto logged = [&] {
                    const auto log = controlLog();
                    return std::any_of(log.begin(), log.end(), [&](const std::string& line) {
                        return line.starts_with(path.filename().string() + " couldn't be read");
                    });
                };
                if (setAsideExpected(fault, file)) {
                    EXPECT_TRUE(within(eventWaitSeconds, setAside)) << file.path;
                    EXPECT_TRUE(within(eventWaitSeconds, logged)) << file.path;
                } else {
                    EXPECT_FALSE(setAside()) << file.path;
                }
            }
            EXPECT_TRUE(app.running());

            ::kill(app.pid(), SIGTERM);
            const auto signalled = Clock::now();
            EXPECT_EQ(app.waitForExit(), 0) << app.errors();
            RecordProperty(row + " seconds to quit", std::to_string(secondsSince(signalled)));
        }
    }
}

// A local language-model server that takes the request and then sends nothing, or a byte every 200 ms.
class StallingServer {
public:
    explicit StallingServer(bool trickles) : trickles_(trickles) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.1");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~StallingServer() {
        stopping_ = true;
        thread_.join();
        for (int client : clients_) ::close(client);
        ::close(listener_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int connections() const { return accepted_; }

private:
    void serve() {
        while (!stopping_) {
            pollfd entry{listener_, POLLIN, 0};
            if (::poll(&entry, 1, 200) > 0) {
                const int client = ::accept(listener_, nullptr, nullptr);
                if (client >= 0) {
                    clients_.push_back(client);
                    ++accepted_;
                    if (trickles_) ::send(client, "HTTP/1.1 200 OK\r\n", 17, MSG_NOSIGNAL);
                }
            }
            if (trickles_)
                for (int client : clients_) ::send(client, "X", 1, MSG_NOSIGNAL);
        }
    }

    bool trickles_;
    int listener_ = -1;
    int port_ = 0;
    std::vector<int> clients_;
    std::atomic<int> accepted_ = 0;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

// A server that never answers, or trickles: the quit ends well short of the exchanges' own timeouts (20 s for
// a narration, 120 s for a profile), which a quit left to wait on the server would sit out, and no request
// goes out after it. The bound is many times what the quit takes, so a busy machine stays far below it.
TEST_F(AppUnderFaultsTest, AStalledLanguageModelServerCannotHoldUpTheQuit) {
    constexpr double quitBound = 15; // s
    for (bool trickles : {false, true}) {
        SCOPED_TRACE(trickles ? "trickling" : "silent");
        StallingServer server(trickles);
        testing::TemporaryDirectory rowHome;
        AppProcess app(rowHome.path(), {{"AERLO_LANGUAGE_MODEL_URL", server.url()}});
        ASSERT_TRUE(within(eventWaitSeconds, [&] { return server.connections() > 0; })) << app.errors();
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const int asked = server.connections();
        ::kill(app.pid(), SIGTERM);
        const auto signalled = Clock::now();
        EXPECT_EQ(app.waitForExit(), 0) << app.errors();
        const double quit = secondsSince(signalled);
        EXPECT_LT(quit, quitBound);
        RecordProperty(std::string(trickles ? "trickling" : "silent") + " seconds to quit",
                       std::to_string(quit));
        EXPECT_EQ(server.connections(), asked) << "a request went out after the quit";
    }
}

// A start while the running app ends: the app name goes only once the ending instance has saved, so nothing
// starts beside it; a start that comes meanwhile says why it waits, gives up with a reason when the ending
// takes longer than a few seconds, and otherwise starts once the first has ended.
TEST_F(AppUnderFaultsTest, ASecondStartWaitsForTheFirstToEnd) {
    Ending ending;
    holdAnEnding(ending);
    if (HasFatalFailure()) return;
    auto& first = *ending.first;
    const auto& onBus = ending.onBus;

    AppProcess tooEarly(home, onBus, "too-early.log");
    EXPECT_EQ(tooEarly.waitForExit(), 1);
    EXPECT_NE(tooEarly.errors().find("Aerlo is quitting."), std::string::npos) << tooEarly.errors();
    EXPECT_NE(tooEarly.errors().find("Aerlo is still quitting."), std::string::npos) << tooEarly.errors();
    EXPECT_EQ(smcCalls(tooEarly.pid()), 0);

    // Let go only once it has found the first ending and begun to wait for it.
    AppProcess second(home, onBus, "second.log");
    ASSERT_TRUE(within(eventWaitSeconds, [&] {
        return second.errors().find("Aerlo is quitting.") != std::string::npos;
    })) << second.errors();
    EXPECT_TRUE(second.running());
    EXPECT_EQ(smcCalls(second.pid()), 0) << "started beside the ending instance";
    ::kill(first.pid(), SIGCONT);
    EXPECT_EQ(first.waitForExit(), 0) << first.errors();
    ASSERT_TRUE(keepsReading(second)) << second.errors();
    // It read what the first saved at its end: the first's clean end is not counted as an unclean exit.
    const auto settings = json::parseOrDiscarded(readFile(home / "config" / "com.mellorin.aerlo.json").value_or(""));
    EXPECT_EQ(settings.value(json::Json::json_pointer("/sharingUsage/events/uncleanExit"), 0), 0) << settings.dump();
    ::kill(second.pid(), SIGTERM);
    EXPECT_EQ(second.waitForExit(), 0) << second.errors();
}

// The lines a start writes to the terminal speak the language chosen in the settings, as the app's other lines do,
// before it has taken those settings: here a second copy on another bus, which leaves as the first holds the home.
TEST_F(AppUnderFaultsTest, AStartThatLeavesSaysSoInTheChosenLanguage) {
    fs::create_directories(home / "config");
    writeFileAtomically(home / "config" / "com.mellorin.aerlo.json", R"({"AppleLanguages": ["fr-FR"]})");
    testing::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    AppProcess first(home, {{"DBUS_SESSION_BUS_ADDRESS", bus.address().toStdString()}}, "first.log");
    ASSERT_TRUE(keepsReading(first)) << first.errors();

    AppProcess second(home, {}, "second.log");
    EXPECT_EQ(second.waitForExit(), 1);
    const std::string lines = second.errors();
    EXPECT_NE(lines.find("Aerlo est déjà ouvert avec ce dossier de données"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("Aerlo is"), std::string::npos) << lines;
    ::kill(first.pid(), SIGTERM);
    EXPECT_EQ(first.waitForExit(), 0) << first.errors();
}

// Two copies on one home, on two buses (a bus of its own, and none): the second says Aerlo is already running
// and leaves without reading the Mac; the first runs on. Once the first has ended, a copy
// on the other bus starts.
TEST_F(AppUnderFaultsTest, ASecondCopyOnAnotherBusLeaves) {
    testing::PrivateBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    AppProcess first(home, {{"DBUS_SESSION_BUS_ADDRESS", bus.address().toStdString()}}, "first.log");
    ASSERT_TRUE(keepsReading(first)) << first.errors();
    const auto started = Clock::now();
    AppProcess second(home, {}, "second.log");
    EXPECT_EQ(second.waitForExit(), 1);
    RecordProperty("seconds for the second copy to leave", std::to_string(secondsSince(started)));
    EXPECT_NE(second.errors().find("Aerlo is already running"), std::string::npos) << second.errors();
    EXPECT_EQ(smcCalls(second.pid()), 0);
    EXPECT_TRUE(first.running());

    ::kill(first.pid(), SIGTERM);
    EXPECT_EQ(first.waitForExit(), 0) << first.errors();
    AppProcess third(home, {}, "third.log");
    ASSERT_TRUE(keepsReading(third)) << third.errors();
    ::kill(third.pid(), SIGTERM);
    EXPECT_EQ(third.waitForExit(), 0) << third.errors();
}

// A copy that can lock neither its lock file nor its data folder (a file stands where the folder should be) says
// why and ends without reading the Mac: without any lock a second copy could run beside it on the same files.
TEST_F(AppUnderFaultsTest, ACopyThatCannotLockItsDataFolderDoesNotStart) {
    fs::create_directories(home / "data");
    writeFileAtomically(home / "data" / "com.mellorin.aerlo", "");
    AppProcess app(home);
    ASSERT_TRUE(within(eventWaitSeconds, [&] { return !app.running() || smcCalls(app.pid()) > 0; }))
        << app.errors();
    EXPECT_EQ(app.waitForExit(0), 1) << app.errors();
    EXPECT_EQ(smcCalls(app.pid()), 0);
    EXPECT_NE(app.errors().find("Aerlo cannot lock its data folder"), std::string::npos) << app.errors();
}

// Killed with SIGKILL over and over on one home, at random moments and the moment it begins to write a stored
// file: afterwards no file was damaged (none set aside), no temporary is left, and the next start reads the Mac.
TEST_F(AppUnderFaultsTest, AKillStormLeavesEveryStoredFileLoadable) {
    const testing::KillStorm storm{.seed = std::random_device{}()};
    RecordProperty("seed", std::to_string(storm.seed));
    SCOPED_TRACE("seed " + std::to_string(storm.seed));
    const auto outcome = testing::runKillStorm(home, storm, [&](pid_t pid) { return smcCalls(pid) > 0; });
    RecordProperty("temporariesLeft", std::to_string(outcome.temporariesLeft));
    EXPECT_EQ(outcome.problems, std::vector<std::string>{});
    EXPECT_EQ(outcome.kills, storm.rounds);
    EXPECT_GT(outcome.killsAtAWrite, 0); // its ending always writes the settings

    AppProcess app(home);
    ASSERT_TRUE(keepsReading(app)) << app.errors();
    ::kill(app.pid(), SIGTERM);
    EXPECT_EQ(app.waitForExit(), 0) << app.errors();
    EXPECT_EQ(testing::storedFileProblems(home), std::vector<std::string>{});
}

// Stale temporary files of atomic writes killed mid-write are gone after the next start; other programs'
// files in the shared settings folder stay.
TEST_F(AppUnderFaultsTest, LeftOverTemporaryFilesAreRemovedAtStart) {
    const std::vector<fs::path> leftOver{
        home / "config" / ".com.mellorin.aerlo.json.Ab12Cd",
        home / "data" / "com.mellorin.aerlo" / "Workloads" / ".samples.json.x9Y8z7",
        home / "data" / "com.mellorin.aerlo" / "Thermal" / ".traces.bin.QwErTy",
    };
    const fs::path foreign = home / "config" / ".other-app.json.Ab12Cd";
    for (const auto& path : leftOver) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "half a write";
    }
    std::ofstream(foreign) << "not ours";
    AppProcess app(home);
    ASSERT_TRUE(keepsReading(app)) << app.errors();
    for (const auto& path : leftOver) EXPECT_FALSE(fs::exists(path)) << path;
    EXPECT_TRUE(fs::exists(foreign));
    ::kill(app.pid(), SIGTERM);
    EXPECT_EQ(app.waitForExit(), 0);
}

} // namespace
} // namespace aerlo
