/*
 * Turns two event sources, the system bus and the simulated Mac's socket, into one callback before
 * sleep, all on the owner's event loop. Each source is opened in the constructor and watched by
 * its descriptor; if it cannot be opened, the other works alone. Bus signals arrive through
 * processBus and the C callback, simulator lines through readSimulator, which also updates the
 * kept thermal state. A lost simulator connection stays lost until connectSimulator is called
 * again.
 */
#include "Platform/SleepWatch.h"

#include "Platform/JsonCoding.h"
#include "Platform/Paths.h"

#include <cerrno>
#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <systemd/sd-bus.h>

namespace aerlo {
namespace {

constexpr const char* login1 = "org.freedesktop.login1";
constexpr const char* login1Path = "/org/freedesktop/login1";
constexpr const char* login1Manager = "org.freedesktop.login1.Manager";
// A control-channel line longer than this is not an event of the simulated Mac.
constexpr std::size_t longestEventLine = 64 * 1024;

} // namespace

// The bus's C callback, allowed into the watch.
struct SleepWatchBus {
    static int prepareForSleep(sd_bus_message* message, void* self, sd_bus_error*) {
        // An int, not a bool: sd-bus writes a "b" value as an int.
        int sleeping = 0;
        if (sd_bus_message_read(message, "b", &sleeping) >= 0) static_cast<SleepWatch*>(self)->prepareForSleep(sleeping);
        return 0;
    }
};

SleepWatch::SleepWatch(EventLoop& loop, std::function<void()> willSleep)
    : loop_(loop), willSleep_(std::move(willSleep)) {
    openSystemBus();
    connectSimulator();
}

SleepWatch::~SleepWatch() {
    dropSimulator();
    if (bus_) {
        // Unwatched first, while the bus can still tell its descriptor; closing the bus ends that
        // descriptor.
        loop_.unwatch(sd_bus_get_fd(bus_));
        sd_bus_slot_unref(match_);
        sd_bus_flush_close_unref(bus_);
    }
}

void SleepWatch::openSystemBus() {
    if (sd_bus_open_system(&bus_) < 0) {
        bus_ = nullptr; // no system bus: no sleep messages from the host
        return;
    }
    if (sd_bus_match_signal(bus_, &match_, login1, login1Path, login1Manager, "PrepareForSleep",
                            &SleepWatchBus::prepareForSleep, this) < 0) {
        sd_bus_flush_close_unref(bus_);
        bus_ = nullptr;
        return;
    }
    takeInhibitor();
    loop_.watch(sd_bus_get_fd(bus_), EPOLLIN, [this](std::uint32_t) { processBus(); });
    // The blocking Inhibit call may already have read a signal into the bus's own queue, for which
    // the descriptor would not wake the loop.
    processBus();
}

void SleepWatch::processBus() {
    while (sd_bus_process(bus_, nullptr) > 0) {
    }
    // A negative answer is an error code whose bits could pass for POLLOUT, hence the check for
    // more than 0. Output is watched just while the bus has something to write, or the loop would
    // wake without pause.
    const int events = sd_bus_get_events(bus_);
    loop_.changeEvents(sd_bus_get_fd(bus_), EPOLLIN | ((events > 0 && (events & POLLOUT)) ? EPOLLOUT : 0u));
}

void SleepWatch::takeInhibitor() {
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    const int called = sd_bus_call_method(bus_, login1, login1Path, login1Manager, "Inhibit", &error, &reply, "ssss",
                                          "sleep", "Aerlo", "Handing the fans back to the firmware", "delay");
    int fd = -1;
    // The descriptor is the lock: logind holds sleep back until every copy is closed.
    // Close-on-exec keeps a started program from holding it on, and the minimum of 3 keeps it off
    // the standard streams.
    if (called >= 0 && sd_bus_message_read(reply, "h", &fd) >= 0 && fd >= 0)
        inhibitor_ = FileDescriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 3)); // the message owns its own copy
    sd_bus_message_unref(reply);
    sd_bus_error_free(&error);
}

void SleepWatch::prepareForSleep(bool sleeping) {
    if (sleeping) {
        willSleep_();
        inhibitor_.reset(); // done: the system may sleep now
    } else {
        takeInhibitor();
    }
}

void SleepWatch::connectSimulator() {
    if (simulator_.valid()) return;
    int error = 0;
    FileDescriptor fd = UnixSocket::connect(Paths::simulatorControlSocket(), error);
    if (!fd) return;
    UnixSocket::setTimeouts(fd.get(), 2);
    const std::string subscribe = "{\"cmd\":\"subscribe\"}\n";
    if (!UnixSocket::writeAll(fd.get(), subscribe.data(), subscribe.size())) return;
    // Set after the subscription is written, which may block up to the 2 s limit. readSimulator
    // needs it, since it reads until the socket would block.
    UnixSocket::setNonBlocking(fd.get());
    simulator_ = std::move(fd);
    simulatorInput_.clear();
    loop_.watch(simulator_.get(), EPOLLIN | EPOLLRDHUP, [this](std::uint32_t) { readSimulator(); });
    // Asked after subscribing, so a change from now on comes as an event, read after this answer.
    thermalState_ = HostInfo::thermalState();
}

void SleepWatch::readSimulator() {
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::recv(simulator_.get(), buffer, sizeof(buffer), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        if (got <= 0) return dropSimulator();
        simulatorInput_.append(buffer, std::size_t(got));
    }
    std::size_t end;
    while ((end = simulatorInput_.find('\n')) != std::string::npos) {
        const auto line = json::parseOrDiscarded(simulatorInput_.substr(0, end));
        simulatorInput_.erase(0, end + 1);
        if (!line.is_object()) continue;
        // The reply to the subscription has no "event" and so matches neither name below.
        const auto event = line.value("event", nlohmann::json());
        if (event == "willSleep") willSleep_();
        if (event == "thermalState")
            if (const auto state = HostInfo::thermalStateIn(line)) thermalState_ = *state;
    }
    // Complete lines are gone by now, so this measures one unfinished line: 65536 bytes may wait
    // for their newline, 65537 drop the connection.
    if (simulatorInput_.size() > longestEventLine) dropSimulator();
}

void SleepWatch::dropSimulator() {
    if (!simulator_.valid()) return;
    loop_.unwatch(simulator_.get());
    simulator_.reset();
    thermalState_.reset();
}

} // namespace aerlo
