// The benchmark load: busy threads at the demanded share of the processors, the watchdog, the halt, and the
// GPU kernel on OpenCL, failing or not.
#include "Platform/Load/ProcessorLoad.h"

#include "Support/EventWait.h"
#include "Support/LoadThreads.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace aerlo {
namespace {

using namespace std::chrono_literals;

// CPU load threads that want a processor nearly all the time: a spinning thread is running or runnable whenever
// it is looked at, however busy the machine is otherwise, while an idle one sleeps between its 50-ms naps.
int busyThreads() {
    std::this_thread::sleep_for(150ms); // the demand takes effect within one idle thread's nap
    std::map<std::string, int> running;
    constexpr int looks = 20;
    for (int i = 0; i < looks; ++i) {
        for (const auto& thread : testing::loadThreads())
            if (!thread.isGPU()) running[thread.id] += thread.state == 'R';
        std::this_thread::sleep_for(10ms);
    }
    int busy = 0;
    for (const auto& [thread, count] : running) busy += count >= looks * 3 / 4;
    return busy;
}

// Whether `condition` comes true; looked at until it does, and only a hang ends the looking.
template <class Condition> bool eventually(Condition condition) {
    for (const auto end = std::chrono::steady_clock::now() + testing::eventWait; !condition();) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// Whether the busy threads come to `count`, however late a loaded machine runs them.
bool becomeBusy(int count) {
    return eventually([count] { return busyThreads() == count; });
}

TEST(ProcessorLoad, ThreeQuartersOfTheProcessorsSpinAndAHaltEndsEveryLoadThread) {
    ProcessorLoad load;
    EXPECT_EQ(load.cores(), ProcessorLoad::activeProcessorCount());
    // Each thread names itself once it runs.
    EXPECT_TRUE(eventually([&] { return testing::loadThreads().size() == size_t(load.cores()); }));
    EXPECT_EQ(busyThreads(), 0);
    load.setDemand(0.75, false);
    EXPECT_TRUE(becomeBusy(int(std::lround(0.75 * load.cores()))));
    load.halt();
    EXPECT_TRUE(eventually([] { return testing::loadThreads().empty(); }));
    load.setDemand(1.0, false); // a halted load starts nothing again
    EXPECT_EQ(busyThreads(), 0);
}

TEST(ProcessorLoad, BusyThreadsAreTheShareRoundedHalfAwayFromZeroWithinTheProcessors) {
    ProcessorLoad load({.cores = 4, .openGPU = nullptr});
    const std::pair<double, int> cases[] = {{0.15, 1}, {0.375, 2}, {0.75, 3}, {2.0, 4}, {-0.5, 0}, {NAN, 0}};
    for (const auto& [share, busy] : cases) {
        load.setDemand(share, false);
        EXPECT_TRUE(becomeBusy(busy)) << share;
    }
    EXPECT_EQ(ProcessorLoad({.cores = -3, .openGPU = nullptr}).cores(), ProcessorLoad::activeProcessorCount());
}

TEST(ProcessorLoad, TheWatchdogIdlesALoadNobodyTellsAnythingUntilTheNextDemand) {
    ProcessorLoad load({.cores = 2, .watchdog = 3, .openGPU = nullptr});
    load.setDemand(1.0, false);
    EXPECT_TRUE(becomeBusy(2));
    EXPECT_TRUE(eventually([] { return busyThreads() == 0; })); // nobody having said anything since the start
    load.setDemand(1.0, false);
    EXPECT_TRUE(becomeBusy(2));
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
    EXPECT_TRUE(becomeBusy(2));
    EXPECT_FALSE(unavailable.hasGPUThread());
    unavailable.startGPU(); // tried again while it has none
    EXPECT_TRUE(eventually([&] { return *opens == 2; }));
    unavailable.halt();

    auto runs = std::make_shared<std::atomic<int>>(0);
    ProcessorLoad failing({.cores = 4, .openGPU = [runs] { return std::make_unique<FakeBurn>(runs, 3); }});
    failing.setDemand(0.5, true);
    failing.startGPU();
    EXPECT_TRUE(becomeBusy(2));
    EXPECT_TRUE(eventually([&] { return *runs >= 4; }));
    EXPECT_EQ(*runs, 4);                  // three chunks, then the failure ended the GPU thread
    EXPECT_TRUE(failing.hasGPUThread()); // and it is not started again for this run
    failing.startGPU();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(*runs, 4);
}

// The chunks a burn ran, as the test sees them: how many started and ended, and how many started after the halt.
struct Chunks {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    int ended = 0;
    std::optional<int> startedAtHalt;

    template <class Predicate> bool waitFor(Predicate predicate) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, testing::eventWait,
                                [&] { return predicate(*this); }); // only a hang ends the wait
    }
};

// Another burn, telling `chunks` where it is.
struct WatchedBurn : ComputeBurn {
    std::unique_ptr<ComputeBurn> burn;
    std::shared_ptr<Chunks> chunks;
    WatchedBurn(std::unique_ptr<ComputeBurn> burn, std::shared_ptr<Chunks> chunks)
        : burn(std::move(burn)), chunks(std::move(chunks)) {}
    bool run(std::size_t offset, std::size_t count) override {
        note([](Chunks& c) { ++c.started; });
        const bool ran = burn->run(offset, count);
        note([](Chunks& c) { ++c.ended; });
        return ran;
    }
    template <class Change> void note(Change change) {
        std::lock_guard lock(chunks->mutex);
        change(*chunks);
        chunks->changed.notify_all();
    }
};

TEST(ProcessorLoad, TheKernelBuildsAndRunsOnOpenCLAndAHaltEndsItWithinOneChunk) {
    auto burn = openCLBurn();
    ASSERT_TRUE(burn) << "no OpenCL device (pocl-opencl-icd provides one on the CPU)";
    EXPECT_TRUE(burn->run(0, 256));
    EXPECT_TRUE(burn->run(ComputeBurn::gridWidth - 100, 256)); // the end of the grid is cut, not overrun
    EXPECT_FALSE(burn->run(ComputeBurn::gridWidth, 1));
    burn.reset();

    auto chunks = std::make_shared<Chunks>();
    ProcessorLoad load({.cores = 1, .openGPU = [chunks] {
                            return std::make_unique<WatchedBurn>(openCLBurn(), chunks);
                        }});
    load.setDemand(0, true);
    load.startGPU();
    ASSERT_TRUE(load.hasGPUThread());
    // The halt comes while a chunk is in flight, after the kernel (compiled once above and cached) ran one.
    ASSERT_TRUE(chunks->waitFor([&](Chunks& c) {
        if (c.started < 2 || c.ended != c.started - 1) return false;
        load.halt();
        c.startedAtHalt = c.started;
        return true;
    }));
    // That chunk ends, no other starts, and the thread ends with it.
    ASSERT_TRUE(chunks->waitFor([](Chunks& c) { return c.ended == c.started; }));
    const auto deadline = std::chrono::steady_clock::now() + testing::eventWait; // only a hang reaches it
    while (!testing::loadThreads().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(testing::loadThreads().empty());
    std::lock_guard lock(chunks->mutex);
    EXPECT_EQ(chunks->started, *chunks->startedAtHalt);
}

} // namespace
} // namespace aerlo
