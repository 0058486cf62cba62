#include "Platform/ProcessList.h"
#include "Platform/Utf8.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace aerlo {
namespace {

TEST(ProcFsProcessList, TellsAKernelThreadPastAnyProcessName) {
    const struct { const char* stat; std::optional<bool> kernel; } cases[] = {
        {"42 (bash) S 1 42 42 34816 42 4194560 100 0 0 0 7 3", false},
        {"2 (kthreadd) S 0 0 0 0 -1 2129984 0 0 0 0 0 0", true},
        {"77 (my (odd) name) I 2 0 0 0 -1 69238880 0 0", true},
        {"42 (a b) S 1 2 3", std::nullopt},
        {"no parenthesis", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ProcFsProcessList::parseKernelThread(c.stat), c.kernel) << c.stat;
}

// Paths are bytes; the names made from them end up in JSON.
TEST(ProcFsProcessList, PathBytesThatAreNotUtf8AreReplaced) {
    EXPECT_EQ(validUtf8("/usr/bin/caf\xc3\xa9"), "/usr/bin/caf\xc3\xa9");
    EXPECT_EQ(validUtf8("/bin/a\xff" "b"), "/bin/a\xef\xbf\xbd" "b");
    EXPECT_EQ(validUtf8("\xc3"), "\xef\xbf\xbd");
    EXPECT_EQ(validUtf8("\xed\xa0\x80"), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd") << "a surrogate";
}

TEST(ProcFsProcessList, SeesThisProcessAndNoKernelThread) {
    const auto& list = ProcessList::system();
    const auto ids = list.processIDs();
    ASSERT_TRUE(ids.has_value());
    EXPECT_NE(std::find(ids->begin(), ids->end(), ::getpid()), ids->end());
    if (std::filesystem::exists("/proc/2/stat")) { // kthreadd, where this pid namespace shows the kernel's threads
        EXPECT_EQ(std::find(ids->begin(), ids->end(), 2), ids->end());
    }
    EXPECT_EQ(list.ownID(), ::getpid());
    EXPECT_EQ(list.executablePath(::getpid()), std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(list.cpuTicks(-5), std::nullopt);
    EXPECT_EQ(ProcFsProcessList("/nonexistent").processIDs(), std::nullopt);
}

// The time read is the process's own CPU time, all threads together, as its own clock tells it.
TEST(ProcFsProcessList, ReadsTheProcessCpuTime) {
    const auto& list = ProcessList::system();
    auto own = [] {
        timespec time{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
    };
    const double before = own();
    const auto ticks = list.cpuTicks(::getpid());
    const double after = own();
    ASSERT_TRUE(ticks.has_value());
    const double seconds = double(*ticks) * list.nanosecondsPerTick() / 1e9;
    EXPECT_GE(seconds, before);
    EXPECT_LE(seconds, after);

    const pid_t child = ::fork();
    if (child == 0) _exit(0);
    ::waitpid(child, nullptr, 0);
    EXPECT_EQ(list.cpuTicks(child), std::nullopt) << "a process that ended";
}

// A sample lists /proc again only when an id was handed out since the last listing: a process born since is in
// the next sample, and one that ended meanwhile (which hands out no id) is gone from it.
TEST(ProcFsProcessList, SamplesFollowBirthsAndEndsWithoutAListingInBetween) {
    const ProcFsProcessList list;
    const auto has = [&list](pid_t pid) {
        std::vector<ProcessList::ProcessTime> times;
        EXPECT_TRUE(list.cpuTimes(times));
        return std::any_of(times.begin(), times.end(), [pid](const auto& time) { return time.pid == pid; });
    };
    EXPECT_TRUE(has(::getpid()));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[1]);
        char byte = 0;
        (void)::read(ready[0], &byte, 1); // until the parent closes its end
        _exit(0);
    }
    ::close(ready[0]);
    EXPECT_TRUE(has(child));
    EXPECT_TRUE(has(child)) << "still there in a sample without a listing";
    ::close(ready[1]);
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(has(child));
    EXPECT_TRUE(has(::getpid()));
}

} // namespace
} // namespace aerlo
