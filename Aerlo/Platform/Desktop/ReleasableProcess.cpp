#include "Platform/Desktop/ReleasableProcess.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace aerlo {
namespace {

int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return 127;
}

// Forked from a process with threads: only async-signal-safe calls from here on. The go-between keeps nothing
// of Aerlo's (descriptors, signal handlers), then waits for the program and ends with its status.
[[noreturn]] void runGoBetween(char* const* arguments, int devNull) {
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) ::sigaction(signal, &standard, nullptr);
    // Being let go of (SIGTERM, held back since the fork) waits until the program has started, so a go-between
    // let go of at once still starts it.
    sigset_t none;
    sigemptyset(&none);
    for (int descriptor = 0; descriptor < 3; ++descriptor) ::dup2(devNull, descriptor);
    ::close_range(3, ~0U, 0);

    const pid_t program = ::fork();
    if (program == 0) {
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(arguments[0], arguments, environ);
        ::_exit(127);
    }
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    if (program < 0) ::_exit(127);
    int waitStatus = 0;
    while (::waitpid(program, &waitStatus, 0) < 0)
        if (errno != EINTR) ::_exit(127);
    ::_exit(statusOf(waitStatus));
}

} // namespace

ReleasableProcess::ReleasableProcess(QObject* parent) : QObject(parent) {}

ReleasableProcess::~ReleasableProcess() { letGo(); }

bool ReleasableProcess::start(const QString& program, const QStringList& arguments) {
    if (endNotifier_ || goBetween_ >= 0) return false;
    std::vector<std::string> words{QFile::encodeName(program).toStdString()};
    for (const auto& argument : arguments) words.push_back(argument.toLocal8Bit().toStdString());
    std::vector<char*> pointers;
    for (auto& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);

    // Above the standard descriptors, so putting it in their place never leaves one to close on exec.
    const int opened = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const int devNull = opened < 0 ? -1 : ::fcntl(opened, F_DUPFD_CLOEXEC, 3);
    if (opened >= 0) ::close(opened);
    if (devNull < 0) return false;
    // The go-between starts with SIGTERM held back, before it has reset what it inherited.
    sigset_t heldBack;
    sigemptyset(&heldBack);
    sigaddset(&heldBack, SIGTERM);
    sigset_t before;
    ::pthread_sigmask(SIG_BLOCK, &heldBack, &before);
    const pid_t pid = ::fork();
    if (pid == 0) runGoBetween(pointers.data(), devNull);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(devNull);
    if (pid < 0) return false;
    goBetween_ = pid;
    // Readable once the go-between has ended (the C library's header lacks C++ linkage here).
    ended_ = int(::syscall(SYS_pidfd_open, pid, 0));
    if (ended_ < 0) {
        letGo();
        return false;
    }
    endNotifier_ = new QSocketNotifier(ended_, QSocketNotifier::Read, this);
    connect(endNotifier_, &QSocketNotifier::activated, this, &ReleasableProcess::reap);
    return true;
}

void ReleasableProcess::letGo() {
    if (goBetween_ < 0) return;
    // The go-between ends once the program has started, which is adopted by the system and runs on.
    ::kill(goBetween_, SIGTERM);
    while (::waitpid(goBetween_, nullptr, 0) < 0 && errno == EINTR) {}
    forget();
}

void ReleasableProcess::reap() {
    // A notice queued before the last one was answered.
    if (goBetween_ < 0) return;
    int waitStatus = 0;
    const pid_t reaped = ::waitpid(goBetween_, &waitStatus, WNOHANG);
    if (reaped == 0 || (reaped < 0 && errno == EINTR)) return;
    // Reaped by someone else, its status is unknown: it is not taken for a success.
    const int status = reaped == goBetween_ ? statusOf(waitStatus) : 127;
    forget();
    emit finished(status);
}

void ReleasableProcess::forget() {
    goBetween_ = -1;
    if (endNotifier_) endNotifier_->setEnabled(false);
    if (ended_ >= 0) ::close(ended_);
    ended_ = -1;
}

} // namespace aerlo
