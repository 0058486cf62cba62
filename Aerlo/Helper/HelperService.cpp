#include "Helper/HelperService.h"

#include "Helper/HelperDaemon.h"
#include "Helper/HelperSchema.h"
#include "Helper/ManualFansMarker.h"
#include "Platform/EventLoop.h"
#include "Platform/Link.h"
#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "Platform/SleepWatch.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <systemd/sd-daemon.h>
#include <unistd.h>

namespace aerlo {
namespace {

// The socket the daemon serves, and, when it made the socket itself, the lock that keeps a second daemon
// from taking it over (and from handing back fans that the first one holds).
struct Listening {
    FileDescriptor socket;
    FileDescriptor lock;
    std::filesystem::path path; // empty for a socket handed over by systemd

    ~Listening() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove(path, ignored);
    }
};

// The lock beside the socket. Whatever of ours is in its way (a dangling link, a pipe, a file we cannot
// open) is replaced; another user's file is refused.
FileDescriptor openLock(const std::filesystem::path& path) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        FileDescriptor lock(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
        struct stat info{};
        if (lock && ::fstat(lock.get(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            return lock;
        if (::lstat(path.c_str(), &info) == 0 && info.st_uid != ::geteuid())
            throw std::runtime_error(path.string() + " belongs to another user; the helper will not use it");
        ::unlink(path.c_str());
    }
    throw std::runtime_error("could not make the lock " + path.string());
}

std::unique_ptr<Listening> openListening(std::filesystem::path path) {
    auto listening = std::make_unique<Listening>();
    if (sd_listen_fds(1) >= 1 && sd_is_socket_unix(SD_LISTEN_FDS_START, SOCK_STREAM, 1, nullptr, 0) > 0) {
        listening->socket = FileDescriptor(SD_LISTEN_FDS_START);
        ::fcntl(SD_LISTEN_FDS_START, F_SETFD, FD_CLOEXEC);
        return listening;
    }
    if (path.parent_path() == Paths::runtimeDirectory())
        Paths::preparePrivateFolder(path.parent_path());
    else
        std::filesystem::create_directories(path.parent_path());
    listening->lock = openLock(helperSocketLock(path));
    if (::flock(listening->lock.get(), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("another helper is already serving " + path.string());
    listening->socket = UnixSocket::listen(path);
    listening->path = path;
    // A helper running as root serves root and the helper's group, as the system socket does.
    const auto group = ::geteuid() == 0 ? helperGroupId() : std::nullopt;
    if (group && ::chown(path.c_str(), 0, *group) == 0)
        ::chmod(path.c_str(), 0660);
    else
        ::chmod(path.c_str(), 0600);
    return listening;
}

} // namespace

std::filesystem::path helperSocketLock(const std::filesystem::path& socket) { return socket.string() + ".lock"; }

int runHelperDaemon(HelperServiceOptions options) {
    EventLoop loop("aerlo.helper.smc");
    // The thermal state comes on the sleep watch's subscription to the simulated Mac; asked each time only
    // while there is none.
    std::optional<SleepWatch> sleep;
    HelperDaemon daemon(HelperDaemon::Environment{.thermalState = [&sleep] {
        const auto followed = sleep ? sleep->thermalState() : std::nullopt;
        return followed ? *followed : HostInfo::thermalState();
    }});

    // SIGTERM and SIGINT are taken by a thread of their own (blocked here, before any other thread starts): the
    // first cuts every wait on the SMC and the simulated Mac to `stopBudget`, so a loop stuck on a controller
    // that does not answer comes to the hand-back soon; the hand-back then keeps trying for `handBackBudget`.
    // A second signal gives up at once.
    std::atomic<int> stopSignals = 0;
    const auto terminate = [&] {
        if (stopSignals == 1) endWaitsBy(uptime() + options.handBackBudget);
        daemon.stop(options.handBackBudget);
        loop.stop();
    };
    sigset_t stopSignalSet;
    sigemptyset(&stopSignalSet);
    sigaddset(&stopSignalSet, SIGTERM);
    sigaddset(&stopSignalSet, SIGINT);
    ::pthread_sigmask(SIG_BLOCK, &stopSignalSet, nullptr);
    std::atomic<bool> ended = false;
    std::thread stopWatch([&] {
        int number = 0;
        while (::sigwait(&stopSignalSet, &number) == 0 && !ended) {
            if (++stopSignals > 1) {
                endWaitsBy(uptime());
                continue;
            }
            endWaitsBy(uptime() + options.stopBudget);
            loop.post(terminate);
        }
    });
    const auto endStopWatch = [&] {
        ended = true;
        ::pthread_kill(stopWatch.native_handle(), SIGTERM);
        stopWatch.join();
    };

    std::unique_ptr<Listening> listening;
    try {
        listening = openListening(Paths::helperSocket());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Aerlo helper: %s\n", error.what());
        endStopWatch();
        return 1;
    }
    const PeerAdmission admission = PeerAdmission::sameExecutable(); // our own hash, read once

    const auto marker = manualFansMarkerPath(Paths::helperSocket());
    daemon.setUp(readManualFansMarker(marker));
    sleep.emplace(loop, [&] { daemon.willSleep(); });

    // A client on its way in remains as much as one connected: looked at in the order a connection moves
    // (the listener's backlog and admission, then `opening`, then the daemon's count), none is missed.
    const LinkListener* listener = nullptr;
    std::atomic<int> opening = 0;
    const auto endIfReady = [&] {
        if (listener && listener->hasArrivals()) return;
        if (opening > 0) return;
        if (daemon.readyToEnd()) loop.stop();
    };
    loop.every(2.0, 2.0, [&] {
        daemon.tick();
        sleep->connectSimulator();
        endIfReady();
    });

    LinkListener::Handlers handlers;
    handlers.connected = [&](std::uint64_t) {
        ++opening;
        loop.post([&] {
            daemon.connectionOpened();
            --opening;
        });
    };
    handlers.disconnected = [&](std::uint64_t) {
        loop.post([&] {
            daemon.connectionEnded();
            endIfReady();
        });
    };
    handlers.refused = [](pid_t peer, Refusal why) {
        std::fprintf(stderr, "Aerlo helper: refused the connection of process %d: %s\n", int(peer),
                     describe(why).c_str());
    };
    handlers.call = [&](link::Call call, LinkResponder responder) {
        if (call.method == link::getVersion.name) {
            // Answered at once, so the version check works while the loop is busy with a slow fan.
            responder.send(link::encodeReply(link::getVersion, helperProtocolVersion));
            loop.post([&] { daemon.noteContact(); });
            return;
        }
        loop.post([&daemon, &options, call = std::move(call), responder] {
            try {
                responder.send(daemon.perform(call.method, call.args));
                if (options.afterCall) options.afterCall(daemon);
            } catch (const std::exception& error) {
                std::fprintf(stderr, "Aerlo helper: %s failed: %s\n", call.method.c_str(), error.what());
                responder.abandon();
            }
        });
    };
    const LinkListener linkListener(std::move(listening->socket), helperSchema(), admission, std::move(handlers),
                                    "aerlo.helper.link");
    listener = &linkListener;

    loop.after(options.idleDelay, [&] {
        daemon.checkIdle();
        endIfReady();
    });
    loop.run();
    endStopWatch();
    try {
        leaveManualFansMarker(marker, daemon.recovery().unresolved);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Aerlo helper: could not note the fans left manual: %s\n", error.what());
    }
    return 0;
}

} // namespace aerlo
