/*
 * Starts other programs with posix_spawn, either waiting for them or letting them go. Both ways
 * give the child an empty standard input, reset signals and no descriptor above 2. `run` reads the
 * child's output from a pipe until it ends and then reaps it, while `startDetached` points the
 * output at a log and leaves the reaping to a thread. `isRunning` asks /proc instead, so it also
 * works for processes that were not started here.
 */
#include "Platform/Subprocess.h"

#include "Platform/UnixSocket.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

// POSIX leaves this declaration to the program. Both spawn calls pass it on, so a child gets the
// caller's environment.
extern char** environ;

namespace aerlo::Subprocess {
namespace {

// posix_spawn wants mutable C strings; these point into `arguments`, which must outlive them.
std::vector<char*> argumentPointers(const std::vector<std::string>& arguments) {
    std::vector<char*> pointers;
    for (const auto& argument : arguments) pointers.push_back(const_cast<char*>(argument.c_str()));
    // The null pointer marks the end of the argument list for the spawn call.
    pointers.push_back(nullptr);
    return pointers;
}

// A posix_spawn helper object, initialised at construction and destroyed with its owner.
template <class T, int (*initialise)(T*), int (*destroy)(T*)> class SpawnObject {
public:
    SpawnObject() { initialise(&object_); }
    ~SpawnObject() { destroy(&object_); }
    // A copy would destroy the same underlying object a second time.
    SpawnObject(const SpawnObject&) = delete;
    SpawnObject& operator=(const SpawnObject&) = delete;
    T* get() { return &object_; }

private:
    T object_;
};
using FileActions =
    SpawnObject<posix_spawn_file_actions_t, posix_spawn_file_actions_init, posix_spawn_file_actions_destroy>;
using Attributes = SpawnObject<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

// The child starts with no signal blocked and the usual dispositions, whatever the caller changed.
void resetSignals(posix_spawnattr_t* attributes, short extraFlags) {
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, so without this a caller that ignores SIGPIPE,
    // for instance, would hand that on to the child.
    for (int signal : {SIGPIPE, SIGTERM, SIGINT, SIGHUP, SIGCHLD}) sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(attributes, &none);
    posix_spawnattr_setsigdefault(attributes, &defaults);
    // The mask and the default set take effect only when their flags are set. This call replaces
    // all flags at once, so extra ones such as POSIX_SPAWN_SETSID have to be passed in here and
    // not set beforehand.
    posix_spawnattr_setflags(attributes, short(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | extraFlags));
}

int statusOf(int waitStatus) {
    if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
    // A child ended by SIGKILL, signal 9, gives 137, as shells report it.
    if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
    return -1;
}

int waitFor(pid_t pid) {
    int waitStatus = 0;
    while (::waitpid(pid, &waitStatus, 0) < 0) {
        // A signal that interrupts the wait is no result, so the wait is repeated. Any other error
        // gives -1.
        if (errno != EINTR) return -1;
    }
    return statusOf(waitStatus);
}

// The log a detached program appends to: a regular file of ours only, never reached through a link, and opened
// without waiting (a pipe put there would stall whoever starts the program). Anything else, and any failure,
// sends the output nowhere.
FileDescriptor openLog(const std::filesystem::path& log) {
    // A folder that cannot be made needs no handling here: the open below then fails and the
    // output goes to /dev/null.
    std::error_code ignored;
    if (log.has_parent_path()) std::filesystem::create_directories(log.parent_path(), ignored);
    // The mode applies only when the file is created. O_NONBLOCK is wanted for the open alone and
    // is cleared further down, so that the child's writes block as usual.
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat info{};
    // The checks use the open descriptor, not the path, so they hold for the very file that will
    // be written.
    if (fd >= 0 && (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())) {
        ::close(fd);
        fd = -1;
        // Gives the message below a reason, since a file that fails the type or owner check leaves
        // no error of its own.
        errno = EINVAL;
    }
    if (fd < 0) {
        std::fprintf(stderr, "Aerlo: not logging to %s (%s): it must be a regular file of this user\n", log.c_str(),
                     std::strerror(errno));
        fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    } else {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    return FileDescriptor(fd);
}

} // namespace

Result run(const std::vector<std::string>& arguments) {
    Result result;
    if (arguments.empty()) {
        result.launchError = "no program given";
        return result;
    }
    int pipe[2];
    // Close-on-exec keeps both ends out of programs that other threads start meanwhile. The
    // child's copies on 1 and 2 do not carry the flag.
    if (::pipe2(pipe, O_CLOEXEC) != 0) {
        result.launchError = std::strerror(errno);
        return result;
    }
    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), pipe[1], 1);
    posix_spawn_file_actions_adddup2(actions.get(), pipe[1], 2);
    // The actions run in the order they were added. This one must come last, because it closes the
    // pipe ends that the two before it copy from.
    posix_spawn_file_actions_addclosefrom_np(actions.get(), 3);
    Attributes attributes;
    resetSignals(attributes.get(), 0);

    auto pointers = argumentPointers(arguments);
    pid_t pid = 0;
    // The parent's write end is closed straight after this, whatever the outcome: while it stayed
    // open, the read loop would never see the end of the output.
    const int spawnError = ::posix_spawnp(&pid, pointers[0], actions.get(), attributes.get(), pointers.data(), environ);
    ::close(pipe[1]);
    if (spawnError != 0) {
        ::close(pipe[0]);
        // posix_spawnp returns its error number, so the text is taken from that and not from
        // errno.
        result.launchError = std::strerror(spawnError);
        return result;
    }
    result.launched = true;
    char buffer[4096];
    // The output is drained before the wait. A child that fills the pipe would block on its write,
    // and waiting for it first would never end.
    for (;;) {
        const ssize_t count = ::read(pipe[0], buffer, sizeof buffer);
        if (count > 0) {
            result.output.append(buffer, size_t(count));
        } else if (count == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(pipe[0]);
    result.exitStatus = waitFor(pid);
    return result;
}

int startDetached(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
    if (arguments.empty() || !std::filesystem::path(arguments[0]).is_absolute())
        throw std::system_error(EINVAL, std::generic_category(), "start: the program must be an absolute path");
    // Has to live until the spawn is done, since the actions refer to its descriptor by number.
    const FileDescriptor output = openLog(log);

    FileActions actions;
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), output.get(), 1);
    posix_spawn_file_actions_adddup2(actions.get(), output.get(), 2);
    posix_spawn_file_actions_addclosefrom_np(actions.get(), 3);
    Attributes attributes;
    resetSignals(attributes.get(), POSIX_SPAWN_SETSID);

    auto pointers = argumentPointers(arguments);
    pid_t pid = 0;
    const int spawnError = ::posix_spawn(&pid, pointers[0], actions.get(), attributes.get(), pointers.data(), environ);
    if (spawnError != 0) throw std::system_error(spawnError, std::generic_category(), "start " + arguments[0]);
    // Without a wait the ended child would stay a zombie. The thread holds only a copy of the pid,
    // lasts as long as the child and drops its status.
    std::thread([pid] { waitFor(pid); }).detach();
    return pid;
}

bool isRunning(int pid) {
    if (pid <= 0) return false;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    // A process that is gone has no stat file, so the read fails and the answer is false.
    if (!std::getline(stat, line)) return false;
    // "pid (command) state …": the command may hold anything, so the state follows the last parenthesis.
    const auto close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size()) return false;
    // In "42 (a) b) S 1" the last parenthesis is at 8 and the state at 10.
    const char state = line[close + 2];
    // Z is a zombie, ended but not reaped, and X is dead.
    return state != 'Z' && state != 'X';
}

} // namespace aerlo::Subprocess
