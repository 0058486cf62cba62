#include "Platform/CrashCollector.h"

#include "Support/BoundedWaits.h"
#include "Support/EventWait.h"
#include "Support/TemporaryDirectory.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {

using testing::TemporaryDirectory;

// Runs `crash` in a child that installed the handlers; returns how the child ended (0 for a child that had to
// be killed once the bound passed, which no case expects).
int endOfCrashingChild(const std::filesystem::path& records, void (*crash)()) {
    const pid_t child = ::fork();
    if (child == 0) {
        CrashCollector collector(records, "1.4");
        collector.start();
        crash();
        std::_Exit(0);
    }
    const auto status = testing::waitForChild(child);
    EXPECT_TRUE(status) << "the crashing child did not end";
    return status.value_or(0);
}

TEST(CrashCollector, AFatalSignalLeavesARecordAndStillEndsTheProcess) {
    struct Case {
        const char* what;
        void (*crash)();
        int signal;
    };
    const Case cases[] = {
        {"segmentation fault", [] { ::raise(SIGSEGV); }, SIGSEGV},
        {"abort", [] { std::abort(); }, SIGABRT},
        {"stack overflow", [] {
             struct Deep {
                 static int recurse(int depth) {
                     if (depth < 0) return 0;
                     volatile char frame[4096];
                     frame[0] = char(depth);
                     return recurse(depth + 1) + frame[0];
                 }
             };
             Deep::recurse(0);
         }, SIGSEGV},
    };
    for (const auto& c : cases) {
        TemporaryDirectory folder;
        const auto records = folder / "crash-records.txt";
        const int status = endOfCrashingChild(records, c.crash);
        ASSERT_TRUE(WIFSIGNALED(status)) << c.what;
        EXPECT_EQ(WTERMSIG(status), c.signal) << c.what;
        EXPECT_EQ(CrashCollector::takeRecords(records),
                  std::vector<std::string>{"1.4 exception 0 signal " + std::to_string(c.signal)})
            << c.what;
        EXPECT_FALSE(std::filesystem::exists(records));
    }
}

TEST(CrashCollector, TheNextStartHandsOverTheRecordsOnce) {
    TemporaryDirectory folder;
    const auto records = folder / "crash-records.txt";
    std::ofstream(records) << "1.3 exception 0 signal 11\n1.4 exception 0 signal 6\n";
    std::vector<std::tuple<long long, long long, std::vector<std::string>>> reports;
    {
        CrashCollector collector(records, "1.4");
        collector.onReport = [&](long long crashes, long long hangs, std::vector<std::string> descriptions) {
            reports.emplace_back(crashes, hangs, std::move(descriptions));
        };
        collector.start();
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::get<0>(reports[0]), 2);
    EXPECT_EQ(std::get<1>(reports[0]), 0);
    EXPECT_EQ(std::get<2>(reports[0]),
              (std::vector<std::string>{"1.3 exception 0 signal 11", "1.4 exception 0 signal 6"}));
    EXPECT_FALSE(std::filesystem::exists(records));
}

// What was put in the records' place is never waited on or read whole: a pipe (which once held the start for
// ever), a link to an endless device (once read to gigabytes) and an oversized file are set aside unread.
TEST(CrashCollector, RecordsThatAreNotARegularFileOfASaneSizeAreSetAsideUnread) {
    const struct {
        const char* what;
        void (*plant)(const std::filesystem::path&);
    } cases[] = {
        {"a FIFO", [](const std::filesystem::path& records) { ASSERT_EQ(::mkfifo(records.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const std::filesystem::path& records) { std::filesystem::create_symlink("/dev/zero", records); }},
        {"a 1 MB file", [](const std::filesystem::path& records) {
             std::ofstream file(records);
             for (int line = 0; line < 40000; ++line) file << "1.4 exception 0 signal 11\n";
         }},
    };
    for (const auto& c : cases) {
        TemporaryDirectory folder;
        const auto records = folder / "crash-records.txt";
        c.plant(records);
        EXPECT_EQ(CrashCollector::takeRecords(records), std::vector<std::string>{}) << c.what;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(records))) << c.what;
        std::size_t setAside = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            setAside += entry.path().filename().string().starts_with("crash-records.txt.corrupt-");
        EXPECT_EQ(setAside, 1u) << c.what;
    }
}

// A line that is not UTF-8, or far longer than a record, reaches the report as text it can carry.
TEST(CrashCollector, ARecordIsHandedOverAsUtf8OfARecordsLength) {
    TemporaryDirectory folder;
    const auto records = folder / "crash-records.txt";
    std::ofstream(records) << "1.4 \xff signal 11\n" << std::string(5000, 'x') << "\n";
    const auto descriptions = CrashCollector::takeRecords(records);
    ASSERT_EQ(descriptions.size(), 2u);
    EXPECT_EQ(descriptions[0], "1.4 \xef\xbf\xbd signal 11");
    EXPECT_LE(descriptions[1].size(), 200u);
}

// Beats every 20 ms against a 1-s limit, so a loaded machine does not starve the beating into a hang; a silence
// is waited for until its hang is counted rather than for a fixed time.
TEST(CrashCollector, AWatchdogCountsOneHangPerSilence) {
    TemporaryDirectory folder;
    std::atomic<int> hangs = 0;
    CrashCollector collector(folder / "crash-records.txt", "1.4", 1);
    collector.onReport = [&](long long, long long counted, std::vector<std::string>) { hangs += int(counted); };
    collector.start();
    collector.startWatching();
    const auto beatFor = [&](double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            collector.beat();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    };
    const auto silentUntilCounted = [&](int expected) {
        const auto end = std::chrono::steady_clock::now() + aerlo::testing::eventWait;
        while (hangs < expected && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return hangs.load();
    };
    beatFor(0.8);
    EXPECT_EQ(hangs, 0);
    EXPECT_EQ(silentUntilCounted(1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the same silence goes on
    EXPECT_EQ(hangs, 1);
    beatFor(0.8);
    EXPECT_EQ(hangs, 1);
    EXPECT_EQ(silentUntilCounted(2), 2);
    collector.stopWatching();

    // Not watching, a silence is no hang; watching again, the silence counts from the new start.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    EXPECT_EQ(hangs, 2);
    collector.startWatching();
    beatFor(0.8);
    EXPECT_EQ(hangs, 2);
    EXPECT_EQ(silentUntilCounted(3), 3);
    collector.stopWatching();
}

// With a probe the watched thread beats only when it wakes: a long sleep is no hang while it answers the
// probe, and a probe left unanswered for the limit is one.
TEST(CrashCollector, ASilenceIsAHangOnlyWhenTheProbeGoesUnanswered) {
    TemporaryDirectory folder;
    std::atomic<int> hangs = 0;
    std::atomic<int> probes = 0;
    std::atomic<bool> answers = true;
    CrashCollector collector(folder / "crash-records.txt", "1.4", 0.3);
    collector.onReport = [&](long long, long long counted, std::vector<std::string>) { hangs += int(counted); };
    collector.probe = [&] {
        ++probes;
        if (answers) collector.beat();
    };
    collector.startWatching();
    const auto end = std::chrono::steady_clock::now() + aerlo::testing::eventWait;
    while (probes < 4 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_GE(probes, 4);
    EXPECT_EQ(hangs, 0);
    answers = false;
    while (hangs < 1 && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(hangs, 1);
    collector.stopWatching();
}

} // namespace
} // namespace aerlo
