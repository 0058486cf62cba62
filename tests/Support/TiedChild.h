#pragma once

// The processes a test starts end with it, however it ends: a test aborted by its watchdog or killed by ctest
// leaves no bus, audio server, simulated Mac or app behind. The kernel kills the child once the thread that
// started it has gone (a parent-death signal, set in the child before it runs its program), so a fixture starts
// its children from the thread it lives on.

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace aerlo::testing {

// In a child the test forked, before it runs its program (system calls only, as a child of a threaded process
// may make): ends it with `parent`'s starting thread, and at once when that thread has already gone.
inline void endWithParent(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) ::_exit(127);
}

// fork() for a child that ends with the calling thread, as endWithParent.
inline pid_t forkTied() {
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0) endWithParent(parent);
    return child;
}

// The same for a QProcess (set before it starts): its program ends with the calling thread.
template <class Process> void tieToThisThread(Process& process) {
    process.setChildProcessModifier([parent = ::getpid()] { endWithParent(parent); });
}

// Starts `arguments[0]` (found on PATH when it names no folder) with `environment`, tied to the calling thread;
// its standard error appended to `errors` when one is given. The child's id, or -1 with errno set when the
// program could not be run.
inline pid_t startTiedChild(const std::vector<std::string>& arguments, char* const* environment,
                            const std::filesystem::path& errors = {}) {
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int report[2]; // the child's errno when its program did not start; closed by the exec otherwise
    if (arguments.empty() || ::pipe2(report, O_CLOEXEC) != 0) return -1;
    const pid_t child = forkTied();
    if (child == 0) {
        if (!errors.empty()) {
            const int log = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
            if (log >= 0) ::dup2(log, STDERR_FILENO);
        }
        ::execvpe(argv[0], argv.data(), environment);
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(127);
    }
    ::close(report[1]);
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {}
    ::close(report[0]);
    if (child < 0) return -1;
    if (got == ssize_t(sizeof error)) {
        ::waitpid(child, nullptr, 0);
        errno = error;
        return -1;
    }
    return child;
}

} // namespace aerlo::testing
