#include "Platform/ProcessList.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace aerlo {
namespace {

TEST(ProcFsProcessList, ReadsTicksPastAnyProcessName) {
    const struct { const char* stat; std::optional<std::uint64_t> ticks; } cases[] = {
        {"42 (bash) S 1 42 42 0 -1 4194560 100 0 0 0 7 3 0 0 20 0 1 0 100 0 0", 10},
        {"42 (my (odd) name) R 1 42 42 0 -1 4194560 100 0 0 0 700 300 0 0 20 0", 1000},
        {"42 (a b) S 1 2 3 4 5 6 7 8 9 10 11", std::nullopt},
        {"no parenthesis", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ProcFsProcessList::parseStatTicks(c.stat), c.ticks) << c.stat;
}

TEST(ProcFsProcessList, ReplacesBytesThatAreNotUtf8) {
    EXPECT_EQ(ProcFsProcessList::validUtf8("/usr/bin/caf\xc3\xa9"), "/usr/bin/caf\xc3\xa9");
    EXPECT_EQ(ProcFsProcessList::validUtf8("/bin/a\xff" "b"), "/bin/a\xef\xbf\xbd" "b");
    EXPECT_EQ(ProcFsProcessList::validUtf8("\xc3"), "\xef\xbf\xbd");
    EXPECT_EQ(ProcFsProcessList::validUtf8("\xed\xa0\x80"), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd") << "a surrogate";
}

TEST(ProcFsProcessList, SeesThisProcess) {
    const auto& list = ProcessList::system();
    const auto ids = list.processIDs();
    ASSERT_TRUE(ids.has_value());
    EXPECT_NE(std::find(ids->begin(), ids->end(), ::getpid()), ids->end());
    EXPECT_EQ(list.ownID(), ::getpid());
    EXPECT_TRUE(list.cpuTicks(::getpid()).has_value());
    EXPECT_EQ(list.executablePath(::getpid()), std::filesystem::read_symlink("/proc/self/exe").string());
    EXPECT_EQ(list.cpuTicks(-5), std::nullopt);
    EXPECT_EQ(ProcFsProcessList("/nonexistent").processIDs(), std::nullopt);
}

} // namespace
} // namespace aerlo
