#pragma once

#include "Platform/EventLoop.h"
#include "Platform/HostInfo.h"
#include "Platform/UnixSocket.h"

#include <functional>
#include <optional>
#include <string>

struct sd_bus;
struct sd_bus_slot;

namespace aerlo {

// Tells its owner, on the owner's loop, that the machine is about to sleep, early enough to act first.
// Two sources, either of which may be absent (then it simply says nothing):
// - logind's PrepareForSleep signal on the system bus. A delay inhibitor is held while awake, so the system
//   waits until `willSleep` has returned before it sleeps; it is taken again after the wake.
// - the simulated Mac's "willSleep" event on its control channel (Paths::simulatorControlSocket()).
// The same subscription brings the simulated Mac's "thermalState" events, so the watch also keeps the thermal
// state for an owner that would otherwise ask for it every few seconds.
class SleepWatch {
public:
    SleepWatch(EventLoop& loop, std::function<void()> willSleep);
    ~SleepWatch();
    SleepWatch(const SleepWatch&) = delete;
    SleepWatch& operator=(const SleepWatch&) = delete;

    bool watchesSystemBus() const { return bus_ != nullptr; }
    bool watchesSimulator() const { return simulator_.valid(); }

    // Subscribes to the simulated Mac when it is not yet subscribed (it may start after us or restart).
    void connectSimulator();

    // The simulated Mac's thermal state while subscribed: asked once on subscribing, then as its events tell
    // it. None while not subscribed.
    std::optional<ThermalState> thermalState() const { return thermalState_; }

private:
    friend struct SleepWatchBus;
    void prepareForSleep(bool sleeping);
    void openSystemBus();
    void processBus();
    void takeInhibitor();
    void readSimulator();
    void dropSimulator();

    EventLoop& loop_;
    std::function<void()> willSleep_;
    sd_bus* bus_ = nullptr;
    sd_bus_slot* match_ = nullptr;
    FileDescriptor inhibitor_;
    FileDescriptor simulator_;
    std::string simulatorInput_;
    std::optional<ThermalState> thermalState_;
};

} // namespace aerlo
