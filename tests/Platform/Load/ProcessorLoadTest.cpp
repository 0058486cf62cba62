// The benchmark load: busy threads at the demanded share of the processors, the watchdog, the halt, and the
// GPU kernel on OpenCL, failing or not.
#include "Platform/Load/ProcessorLoad.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {

using namespace std::chrono_literals;

// CPU seconds so far of each load thread, by thread id.
std::map<std::string, double> loadThreadSeconds() {
    std::map<std::string, double> seconds;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream commFile(task.path() / "comm");
        std::string comm;
        std::getline(commFile, comm);
        if (comm.rfind("aerlo-load-", 0) != 0) continue;
        std::ifstream statFile(task.path() / "stat");
        std::string stat((std::istreambuf_iterator<char>(statFile)), {});
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue; // the thread ended while being read
        std::istringstream fields(stat.substr(close + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && fields >> field; ++i) {
            if (i == 14) utime = std::stol(field);
            if (i == 15) stime = std::stol(field);
        }
        seconds[task.path().filename().string() + " " + comm] = double(utime + stime) / sysconf(_SC_CLK_TCK);
    }
    return seconds;
}

// Load threads that used more than a tenth of a processor over 0.6 s; idle ones wake 20 times a second and
// use next to nothing, while a busy one gets a good share even on a machine that is busy otherwise.
int busyThreads() {
    std::this_thread::sleep_for(150ms); // the demand takes effect within one idle thread's 50-ms nap
    const auto before = loadThreadSeconds();
    std::this_thread::sleep_for(600ms);
    int busy = 0;
    for (const auto& [thread, seconds] : loadThreadSeconds())
        if (thread.find("-gpu") == std::string::npos && before.count(thread) && seconds - before.at(thread) > 0.06)
            ++busy;
    return busy;
}

TEST(ProcessorLoad, ThreeQuartersOfTheProcessorsSpinAndNoLoadThreadOutlivesAHaltBy200ms) {
    ProcessorLoad load;
    EXPECT_EQ(load.cores(), ProcessorLoad::activeProcessorCount());
    std::this_thread::sleep_for(100ms); // each thread names itself once it runs
    EXPECT_EQ(loadThreadSeconds().size(), size_t(load.cores()));
    EXPECT_EQ(busyThreads(), 0);
    load.setDemand(0.75, false);
    EXPECT_EQ(busyThreads(), int(std::lround(0.75 * load.cores())));
    load.halt();
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(loadThreadSeconds().empty());
    load.setDemand(1.0, false); // a halted load starts nothing again
    EXPECT_EQ(busyThreads(), 0);
}

TEST(ProcessorLoad, BusyThreadsAreTheShareRoundedHalfAwayFromZeroWithinTheProcessors) {
    ProcessorLoad load({.cores = 4, .openGPU = nullptr});
    const std::pair<double, int> cases[] = {{0.15, 1}, {0.375, 2}, {0.75, 3}, {2.0, 4}, {-0.5, 0}, {NAN, 0}};
    for (const auto& [share, busy] : cases) {
        load.setDemand(share, false);
        EXPECT_EQ(busyThreads(), busy) << share;
    }
    EXPECT_EQ(ProcessorLoad({.cores = -3, .openGPU = nullptr}).cores(), ProcessorLoad::activeProcessorCount());
}

TEST(ProcessorLoad, TheWatchdogIdlesALoadNobodyTellsAnythingUntilTheNextDemand) {
    ProcessorLoad load({.cores = 2, .watchdog = 0.3, .openGPU = nullptr});
    load.setDemand(1.0, false);
    EXPECT_EQ(busyThreads(), 2); // 0.75 s without a word: idle from 0.3 s on, so only part of the window counts
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(busyThreads(), 0);
    load.setDemand(1.0, false);
    std::this_thread::sleep_for(60ms);
    const auto before = loadThreadSeconds();
    std::this_thread::sleep_for(200ms);
    int busy = 0;
    for (const auto& [thread, seconds] : loadThreadSeconds()) busy += seconds - before.at(thread) > 0.02;
    EXPECT_EQ(busy, 2);
}

// A device that hands out a set number of chunks and then fails, counting what it was asked.
struct FakeBurn : ComputeBurn {
    std::shared_ptr<std::atomic<int>> runs;
    int failAfter;
    FakeBurn(std::shared_ptr<std::atomic<int>> runs, int failAfter) : runs(std::move(runs)), failAfter(failAfter) {}
    bool run(std::size_t, std::size_t) override {
        std::this_thread::sleep_for(5ms);
        return ++*runs <= failAfter;
    }
};

TEST(ProcessorLoad, AGPUThatCannotBeSetUpOrFailsLeavesTheCPULoadRunning) {
    auto opens = std::make_shared<std::atomic<int>>(0);
    ProcessorLoad unavailable({.cores = 4, .openGPU = [opens]() -> std::unique_ptr<ComputeBurn> {
                                   ++*opens;
                                   return nullptr;
                               }});
    unavailable.setDemand(0.5, true);
    unavailable.startGPU();
    EXPECT_EQ(busyThreads(), 2);
    EXPECT_FALSE(unavailable.hasGPUThread());
    unavailable.startGPU(); // tried again while it has none
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(*opens, 2);
    unavailable.halt();

    auto runs = std::make_shared<std::atomic<int>>(0);
    ProcessorLoad failing({.cores = 4, .openGPU = [runs] { return std::make_unique<FakeBurn>(runs, 3); }});
    failing.setDemand(0.5, true);
    failing.startGPU();
    EXPECT_EQ(busyThreads(), 2);
    EXPECT_EQ(*runs, 4);                  // three chunks, then the failure ended the GPU thread
    EXPECT_TRUE(failing.hasGPUThread()); // and it is not started again for this run
    failing.startGPU();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(*runs, 4);
}

TEST(ProcessorLoad, TheKernelBuildsAndRunsOnOpenCLAndAHaltEndsItWithinOneChunk) {
    auto burn = openCLBurn();
    ASSERT_TRUE(burn) << "no OpenCL device (pocl-opencl-icd provides one on the CPU)";
    EXPECT_TRUE(burn->run(0, 256));
    EXPECT_TRUE(burn->run(ComputeBurn::gridWidth - 100, 256)); // the end of the grid is cut, not overrun
    EXPECT_FALSE(burn->run(ComputeBurn::gridWidth, 1));
    burn.reset();

    ProcessorLoad load({.cores = 1});
    load.setDemand(0, true);
    load.startGPU();
    ASSERT_TRUE(load.hasGPUThread());
    // The kernel (compiled once above and cached) runs in chunks by now; the halt comes while one is in flight.
    std::this_thread::sleep_for(1500ms);
    const auto halted = std::chrono::steady_clock::now();
    load.halt();
    // OpenCL's own worker threads were started by this test's main thread, so they carry its name, not ours.
    while (!loadThreadSeconds().empty() && std::chrono::steady_clock::now() - halted < 2s)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(loadThreadSeconds().empty());
    EXPECT_LT(std::chrono::steady_clock::now() - halted, 500ms);
}

} // namespace
} // namespace aerlo
