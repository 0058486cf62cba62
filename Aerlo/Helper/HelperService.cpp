#include "Helper/HelperService.h"

#include "Platform/EventLoop.h"
#include "Platform/Link.h"
#include "Platform/Paths.h"
#include "Platform/SleepWatch.h"

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <systemd/sd-daemon.h>
#include <unistd.h>

namespace aerlo {
namespace {

template <class T> link::Argument argumentKind() {
    if constexpr (std::is_same_v<T, link::Integer>) return link::Argument::integer;
    else if constexpr (std::is_same_v<T, link::Real>) return link::Argument::real;
    else if constexpr (std::is_same_v<T, link::Flag>) return link::Argument::flag;
    else {
        static_assert(std::is_same_v<T, link::Data>, "every argument type has a wire kind");
        return link::Argument::data;
    }
}

template <class M> std::vector<link::Argument> argumentKinds(const M&) {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return std::vector<link::Argument>{argumentKind<std::tuple_element_t<I, typename M::ArgumentTypes>>()...};
    }(std::make_index_sequence<M::arity>{});
}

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

std::unique_ptr<Listening> openListening(std::filesystem::path path) {
    auto listening = std::make_unique<Listening>();
    if (sd_listen_fds(1) >= 1 && sd_is_socket_unix(SD_LISTEN_FDS_START, SOCK_STREAM, 1, nullptr, 0) > 0) {
        listening->socket = FileDescriptor(SD_LISTEN_FDS_START);
        ::fcntl(SD_LISTEN_FDS_START, F_SETFD, FD_CLOEXEC);
        return listening;
    }
    if (path.empty()) path = Paths::helperSocket();
    std::filesystem::create_directories(path.parent_path());
    const auto lockPath = path.string() + ".lock";
    listening->lock = FileDescriptor(::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    if (!listening->lock || ::flock(listening->lock.get(), LOCK_EX | LOCK_NB) != 0)
        throw std::runtime_error("another helper is already serving " + path.string());
    listening->socket = UnixSocket::listen(path);
    listening->path = path;
    // A helper running as root serves every local user's app; admission decides who gets in.
    if (::geteuid() == 0) ::chmod(path.c_str(), 0666);
    return listening;
}

} // namespace

link::Schema helperSchema() {
    link::Schema schema;
    std::apply([&](const auto&... method) { (schema.emplace(std::string(method.name), argumentKinds(method)), ...); },
               link::methods);
    return schema;
}

int runHelperDaemon(HelperServiceOptions options) {
    EventLoop loop("aerlo.helper.smc");
    HelperDaemon daemon(options.environment);

    // Signals go to the loop; this must happen before any other thread starts.
    const auto terminate = [&] {
        daemon.handBack(HandoverReason::helperStop);
        loop.stop();
    };
    loop.onSignal(SIGTERM, terminate);
    loop.onSignal(SIGINT, terminate);

    std::unique_ptr<Listening> listening;
    try {
        listening = openListening(options.socket);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Aerlo helper: %s\n", error.what());
        return 1;
    }
    const PeerAdmission admission = options.admission ? *options.admission : PeerAdmission::sameExecutable();

    daemon.setUp();
    SleepWatch sleep(loop, [&] { daemon.willSleep(); });

    // Ending is due (last client gone, or idle): end now, or once every fan is confirmed back under macOS,
    // or when the grace runs out. A client that comes meanwhile keeps the daemon.
    std::optional<double> endingSince;
    const auto settleEnding = [&] {
        if (!endingSince) return;
        if (daemon.connections() > 0) return endingSince.reset();
        if (!daemon.awaitingRecovery() || uptime() - *endingSince >= options.recoveryGrace) loop.stop();
    };
    const auto end = [&] {
        if (!endingSince) endingSince = uptime();
        settleEnding();
    };

    loop.every(options.tickInterval, options.tickInterval, [&] {
        daemon.tick();
        sleep.connectSimulator();
        settleEnding();
    });

    LinkListener::Handlers handlers;
    handlers.connected = [&](std::uint64_t) { loop.post([&] { daemon.connectionOpened(); }); };
    handlers.disconnected = [&](std::uint64_t) {
        loop.post([&] {
            if (daemon.connectionEnded()) end();
        });
    };
    handlers.call = [&](link::Call call, LinkResponder responder) {
        if (call.method == link::getVersion.name) {
            // Answered at once, so the version check works while the loop is busy with a slow fan.
            responder.send(link::encodeReply(link::getVersion, helperProtocolVersion));
            loop.post([&] { daemon.noteContact(); });
            return;
        }
        loop.post([&daemon, call = std::move(call), responder] {
            try {
                responder.send(daemon.perform(call.method, call.args));
            } catch (const std::exception& error) {
                std::fprintf(stderr, "Aerlo helper: %s failed: %s\n", call.method.c_str(), error.what());
                responder.abandon();
            }
        });
    };
    LinkListener listener(std::move(listening->socket), helperSchema(), admission, std::move(handlers),
                          "aerlo.helper.link");

    loop.after(options.idleDelay, [&] {
        if (daemon.idle()) end(); // no hand-back: the start-up hand-back released the fans
    });
    loop.run();
    return 0;
}

} // namespace aerlo
