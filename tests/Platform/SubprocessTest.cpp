/*
 * Starts real programs through Subprocess and checks its two ways of doing so: run gives back the
 * output and outcome once the program has ended, while startDetached returns a process id and
 * leaves the output to a log file. What a detached program does is found by polling its log or
 * isRunning, up to the limit testing::eventWait. The last test pins down what isRunning says of an
 * ended process.
 */
#include "Platform/Subprocess.h"

#include "Platform/AtomicFile.h"
#include "Support/EventWait.h"
#include "Support/TemporaryDirectory.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace aerlo {
namespace {

TEST(Subprocess, ArgumentsReachTheProgramVerbatimAndItsOutcomeComesBack) {
    // A shell would split this at the semicolon, run both substitutions and redirect the rest;
    // getting it back unchanged shows that no shell reads the arguments.
    const std::string hostile = "a; echo injected $(id) `id` > /tmp/x";
    auto printed = Subprocess::run({"printf", "%s|%s", hostile, "b"});
    EXPECT_TRUE(printed.launched);
    EXPECT_EQ(printed.exitStatus, 0);
    EXPECT_EQ(printed.output, hostile + "|b");

    // ls names the folder it can't find on standard error, so that stream has to be part of
    // output. A program that fails still counts as launched.
    auto failing = Subprocess::run({"ls", "/no/such/folder/anywhere"});
    EXPECT_TRUE(failing.launched);
    EXPECT_NE(failing.exitStatus, 0);
    EXPECT_NE(failing.output.find("/no/such/folder/anywhere"), std::string::npos) << "standard error is kept";

    auto missing = Subprocess::run({"aerlo-no-such-program"});
    EXPECT_FALSE(missing.launched);
    EXPECT_FALSE(missing.launchError.empty());
}

TEST(Subprocess, ADetachedProgramWritesToItsLogAndNeedsAnAbsolutePath) {
    testing::TemporaryDirectory folder;
    // Nothing here creates the run folder, so the log can appear only if startDetached makes it.
    const auto log = folder / "run/program.log";
    EXPECT_GT(Subprocess::startDetached({"/bin/echo", "$HOME; id"}, log), 0);
    // The program ends on its own; wait for its line rather than for a fixed time.
    std::optional<std::string> written;
    for (const auto end = std::chrono::steady_clock::now() + testing::eventWait;
         written.value_or("").empty() && std::chrono::steady_clock::now() < end;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        written = readFile(log);
    }
    EXPECT_EQ(written.value_or(""), "$HOME; id\n");
    // run takes a bare name such as printf, but startDetached must throw for one.
    EXPECT_THROW(Subprocess::startDetached({"echo", "x"}, log), std::system_error);
}

TEST(Subprocess, ALogThatIsALinkOrAPipeIsNeitherFollowedNorWaitedFor) {
    testing::TemporaryDirectory folder;
    const auto victim = folder / "profile";
    std::ofstream(victim.string()) << "kept\n";
    const auto linked = folder / "linked.log";
    std::filesystem::create_symlink(victim, linked);
    const auto pipe = folder / "pipe.log";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    for (const auto& log : {linked, pipe}) {
        // Started at once: nobody reads the pipe, so opening it for the child must not wait.
        const int pid = Subprocess::startDetached({"/bin/echo", "appended"}, log);
        EXPECT_GT(pid, 0) << log;
        // A child stuck opening the pipe would still be running at the deadline and fail the check
        // below.
        for (const auto end = std::chrono::steady_clock::now() + testing::eventWait;
             Subprocess::isRunning(pid) && std::chrono::steady_clock::now() < end;)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(Subprocess::isRunning(pid)) << log;
    }
    EXPECT_EQ(readFile(victim), "kept\n");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(Subprocess, AnEndedProcessIsNotRunningEvenBeforeItIsReaped) {
    EXPECT_TRUE(Subprocess::isRunning(::getpid()));
    const pid_t child = ::fork();
    // _exit skips the exit handlers and stream buffers the child copied from the test program.
    if (child == 0) _exit(0);
    siginfo_t info{};
    ::waitid(P_PID, child, &info, WEXITED | WNOWAIT); // ended, left unreaped
    // An ended child keeps its process id until it is reaped, and signal 0 can still be sent to
    // it, so that test alone would call it running.
    EXPECT_FALSE(Subprocess::isRunning(child));
    ::waitpid(child, nullptr, 0);
    EXPECT_FALSE(Subprocess::isRunning(child));
    // To kill, 0 means the caller's own process group, which exists, so isRunning has to rule it
    // out.
    EXPECT_FALSE(Subprocess::isRunning(0));
}

} // namespace
} // namespace aerlo
