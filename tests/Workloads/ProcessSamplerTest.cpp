#include "Workloads/ProcessSampler.h"

#include "Support/FixtureProcesses.h"
#include "Support/TiedChild.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <cstdio>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {

using testing::FixtureProcesses;
using Group = ProcessSampler::Group;

class ProcessSamplerTest : public ::testing::Test {
protected:
    FixtureProcesses table;
    ProcessSampler sampler{table};
};

TEST_F(ProcessSamplerTest, FirstAndTooCloseSamplesOnlyPrime) {
    table.add(10, "/usr/bin/worker", 1000);
    EXPECT_TRUE(sampler.sample(100).empty());
    table.run(10, 1, 0.5);
    EXPECT_TRUE(sampler.sample(100.5).empty()) << "0.5 s is not enough";
    table.run(10, 2, 1);
    EXPECT_EQ(sampler.sample(101.5), (std::vector<Group>{{"worker", 2.0}}))
        << "the second call advanced the tables: only the last second counts";
}

TEST_F(ProcessSamplerTest, FoldsABundleAndSkipsOwnAndIdleProcesses) {
    table.add(0, "/kernel");
    table.add(table.own, "/opt/Aerlo/Aerlo");
    table.add(20, "/Applications/Foo.app/Contents/MacOS/Foo");
    table.add(21, "/Applications/Foo.app/Contents/Frameworks/Bar.app/Contents/MacOS/Bar");
    table.add(22, "/Applications/Foo.app/Contents/XPCServices/Helper");
    table.add(30, "/usr/libexec/quiet");
    sampler.sample(0);
    for (std::int32_t pid : {0, table.own}) table.run(pid, 4, 2);
    table.run(20, 0.5, 2);
    table.run(21, 0.25, 2);
    table.run(22, 0.25, 2);
    EXPECT_EQ(sampler.sample(2), (std::vector<Group>{{"Foo", 1.0}}));
}

TEST_F(ProcessSamplerTest, KeepsTheThreeBusiestGroups) {
    const char* paths[] = {"/bin/a", "/bin/b", "/bin/c", "/bin/d"};
    for (int i = 0; i < 4; ++i) table.add(40 + i, paths[i]);
    sampler.sample(0);
    const double cores[] = {0.5, 3, 1, 2};
    for (int i = 0; i < 4; ++i) table.run(40 + i, cores[i], 1);
    EXPECT_EQ(sampler.sample(1), (std::vector<Group>{{"b", 3}, {"d", 2}, {"c", 1}}));
}

TEST_F(ProcessSamplerTest, NewFallenAndUnreadableProcesses) {
    table.add(50, "/bin/steady", 500);
    table.add(51, "/bin/reset", 5000);
    table.add(52, std::nullopt, 0);
    sampler.sample(0);

    table.run(50, 1, 1);
    table.processes[51].ticks = 100; // went back: contributes nothing
    table.add(53, "/bin/newborn", 250); // all of a newborn's time falls in this interval
    table.run(52, 0.5, 1);
    EXPECT_EQ(sampler.sample(1), (std::vector<Group>{{"steady", 1}, {"?", 0.5}, {"newborn", 0.25}}));

    table.processes[50].readable = false;
    table.run(51, 1, 1);
    EXPECT_EQ(sampler.sample(2), (std::vector<Group>{{"reset", 1}}));
    table.processes[50].readable = true;
    EXPECT_EQ(sampler.sample(3), (std::vector<Group>{{"steady", 1.5}}))
        << "a process that could not be read was forgotten, so all its time counts when it is seen again";
}

TEST_F(ProcessSamplerTest, AFailedListChangesNothing) {
    table.add(60, "/bin/x");
    sampler.sample(0);
    table.run(60, 1, 2);
    table.listFails = true;
    EXPECT_TRUE(sampler.sample(1).empty());
    table.listFails = false;
    EXPECT_EQ(sampler.sample(2), (std::vector<Group>{{"x", 1}}));
}

TEST(ProcessSamplerGroups, NamesTheOutermostBundleOrTheFile) {
    const struct { const char* path; const char* group; } cases[] = {
        {"/Applications/Foo.app/Contents/MacOS/Foo", "Foo"},
        {"/Applications/Foo.app/Contents/Frameworks/Bar.app/Contents/MacOS/Bar", "Foo"},
        {"/Applications/Tools/Foo.app", "Foo"},
        {"/usr/libexec/worker", "worker"},
        {"/opt/my.application/bin/tool", "tool"},
        {"relative/only", "only"},
        {"/", "?"},
        {"", "?"},
    };
    for (const auto& c : cases) EXPECT_EQ(ProcessSampler::groupOfPath(c.path), c.group) << c.path;
}

TEST(ProcessSamplerGroups, CachesEachProcessForItsLife) {
    FixtureProcesses table;
    ProcessSampler sampler(table);
    table.add(70, "/bin/first");
    table.add(71, "/bin/other"); // an empty list would change nothing
    EXPECT_EQ(sampler.groupName(70), "first");
    table.processes[70].path = "/bin/renamed";
    EXPECT_EQ(sampler.groupName(70), "first");
    sampler.sample(0);
    table.processes.erase(70);
    sampler.sample(1);
    table.add(70, "/bin/reused");
    EXPECT_EQ(sampler.groupName(70), "reused") << "a pid that ended is forgotten";
}

// The host's real /proc, seen through a list of just the given processes, so that whatever else the machine
// runs does not crowd them out of the three busiest.
class OnlyThese final : public ProcessList {
public:
    explicit OnlyThese(std::vector<std::int32_t> ids) : ids_(std::move(ids)) {}
    std::optional<std::vector<std::int32_t>> processIDs() const override { return ids_; }
    std::optional<std::uint64_t> cpuTicks(std::int32_t pid) const override { return host().cpuTicks(pid); }
    std::optional<std::string> executablePath(std::int32_t pid) const override { return host().executablePath(pid); }
    double nanosecondsPerTick() const override { return host().nanosecondsPerTick(); }
    std::int32_t ownID() const override { return host().ownID(); }

private:
    static const ProcessList& host() { return ProcessList::system(); }
    std::vector<std::int32_t> ids_;
};

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Two spinning children of this test read as this program's group at the CPU time they really used (their
// rusage once reaped): about two cores on a machine with two to spare.
TEST(ProcessSamplerOnHost, SeesTwoBusyProcessesAtTheirRealLoad) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "needs two processors";
    const double forked = steadySeconds();
    std::vector<std::int32_t> children;
    for (int i = 0; i < 2; ++i) {
        const pid_t child = testing::forkTied();
        if (child == 0) {
            volatile unsigned long spin = 0;
            for (;;) spin = spin + 1;
        }
        ASSERT_GT(child, 0);
        children.push_back(child);
    }
    OnlyThese view(children);
    ProcessSampler sampler(view);
    const double start = steadySeconds();
    sampler.sample(start);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double end = steadySeconds();
    const auto busiest = sampler.sample(end);
    for (pid_t child : children) ::kill(child, SIGKILL);
    for (pid_t child : children) ::waitpid(child, nullptr, 0);
    const double killed = steadySeconds();
    rusage used{};
    ::getrusage(RUSAGE_CHILDREN, &used);
    const double lifetime = double(used.ru_utime.tv_sec + used.ru_stime.tv_sec) +
                            double(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1e6;

    ASSERT_EQ(busiest.size(), 1u);
    EXPECT_EQ(busiest.front().name, "workloads_tests");
    const double measured = busiest.front().cores * (end - start);
    std::printf("two busy processes: %.2f cores (%.2f s of CPU in %.2f s; %.2f s in their lives)\n",
                busiest.front().cores, measured, end - start, lifetime);
    EXPECT_LE(measured, lifetime + 0.05);
    // Only the moments around the two samples are left out: each child runs on one core at most, so they add
    // up to twice those moments (a busy machine stretches them), and a few clock ticks.
    const double outside = (start - forked) + (killed - end);
    EXPECT_GE(measured, lifetime - 2 * outside - 0.05) << outside << " s outside the samples";
    // How much of two cores the children get depends on what else the machine runs; never more than two.
    EXPECT_LT(busiest.front().cores, 2.2);
}

} // namespace
} // namespace aerlo
