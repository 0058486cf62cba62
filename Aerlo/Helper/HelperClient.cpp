#include "Helper/HelperClient.h"

#include "Helper/HelperFailure.h"
#include "Platform/Clock.h"
#include "Platform/Link.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>

namespace aerlo {
namespace {

using Text = HelperClient::Text;

// Where a call stands with its connection: being sent, sent, or lost while it was being sent.
enum class Sending { inProgress, sent, lost };

// How long the client waits between looks for the socket of a daemon it has just started.
constexpr auto startPollInterval = std::chrono::milliseconds(20);

using Failure = HelperFailure::Kind;

HelperFailure connectFailure(int error) {
    if (error == ENOENT || error == ECONNREFUSED) return {Failure::notRunning};
    if (error == LinkConnection::foreignListenerError) return {Failure::foreignSocket};
    if (error == EACCES || error == EPERM) return {Failure::notPermitted};
    return {Failure::connectFailed, std::strerror(error)};
}

// What each kind of result falls back to when the helper does not answer.
template <class Result> Result fallback(const HelperFailure& failure);
template <> Text fallback<Text>(const HelperFailure& failure) { return englishText(failure); }
template <> std::optional<std::int64_t> fallback<std::optional<std::int64_t>>(const HelperFailure&) {
    return std::nullopt;
}
template <> double fallback<double>(const HelperFailure&) { return 0; }
template <> std::int64_t fallback<std::int64_t>(const HelperFailure&) { return controlStateWithoutTarget; }
template <> std::string fallback<std::string>(const HelperFailure&) { return {}; }

template <class Record> std::optional<std::string> encoded(const Record& record) {
    try {
        return json::encode(record);
    } catch (const json::EncodingError&) {
        return std::nullopt;
    }
}

} // namespace

// The client's state shared with the threads that finish its calls.
struct HelperClient::Core : std::enable_shared_from_this<Core> {
    explicit Core(ServiceManager::Setup setup) : service(std::move(setup)) {}

    ServiceManager service;
    std::atomic<bool> didTimeOut = false;
    std::atomic<bool> closing = false;
    std::atomic<int> queued = 0; // calls on the sending queue that have not gone yet

    mutable std::mutex lock; // guards everything below
    std::shared_ptr<LinkConnection> connection;
    // A connection dropped by a timeout, kept open until a newer one has been answered, so that the daemon
    // never counts zero clients in between (it hands the fans back and ends when the last client goes).
    std::shared_ptr<LinkConnection> anchor;
    int connections = 0;
    std::optional<ThermalProfile> profile;

    // The current connection, opened first when there is none: in session mode the registered daemon is
    // started when nobody answers (again when it ends before listening), and its socket is awaited while
    // `wanted` holds. None with `failure` set.
    std::shared_ptr<LinkConnection> connect(const std::function<bool()>& wanted, HelperFailure& failure) {
        {
            std::lock_guard guard(lock);
            if (connection) return connection;
        }
        if (closing) {
            failure = {Failure::closed};
            return nullptr;
        }
        const auto& socket = service.setup().socket;
        int error = 0;
        auto opened = LinkConnection::open(socket, error);
        while (!opened && (error == ENOENT || error == ECONNREFUSED) && wanted() && !closing &&
               service.startOnDemand()) {
            std::this_thread::sleep_for(startPollInterval);
            opened = LinkConnection::open(socket, error);
        }
        if (!opened) {
            failure = closing ? HelperFailure{Failure::closed} : connectFailure(error);
            return nullptr;
        }
        service.daemonAnswered();
        std::shared_ptr<LinkConnection> shared = std::move(opened);
        {
            std::lock_guard guard(lock);
            connection = shared;
            ++connections;
        }
        // Set after storing: a connection that has already ended is then taken out again at once.
        shared->onLost([weak = weak_from_this(), raw = shared.get()] {
            if (auto core = weak.lock()) core->lost(raw);
        });
        return shared;
    }

    // The open connection, none without one (nothing is opened).
    std::shared_ptr<LinkConnection> current() const {
        std::lock_guard guard(lock);
        return connection;
    }

    // A connection ended: forget it, unless a newer one has already replaced it.
    void lost(const LinkConnection* which) {
        std::shared_ptr<LinkConnection> ended;
        std::shared_ptr<LinkConnection> endedAnchor;
        std::lock_guard guard(lock);
        if (connection.get() == which) ended = std::move(connection);
        if (anchor.get() == which) endedAnchor = std::move(anchor);
        // Released after the lock, by the destructors of the locals declared before the guard.
    }

    // A reply came through `via`: once the current connection has answered, the anchor is no longer needed.
    void answered(const LinkConnection* via) {
        std::shared_ptr<LinkConnection> released;
        {
            std::lock_guard guard(lock);
            if (anchor && connection.get() == via) released = std::move(anchor);
        }
        if (released) released->close();
    }

    // After a timeout: the next call opens a new connection. The first connection dropped this way stays
    // open as the anchor; any later one is closed at once.
    void dropAfterTimeout() {
        std::shared_ptr<LinkConnection> closed;
        {
            std::lock_guard guard(lock);
            if (!connection) return;
            if (anchor)
                closed = std::move(connection);
            else
                anchor = std::move(connection);
        }
        if (closed) closed->close();
    }

    void drop() {
        std::shared_ptr<LinkConnection> current;
        std::shared_ptr<LinkConnection> kept;
        {
            std::lock_guard guard(lock);
            current = std::move(connection);
            kept = std::move(anchor);
        }
        if (current) current->close();
        if (kept) kept->close();
    }
};

HelperClient::HelperClient(ServiceManager::Setup service, double callTimeout)
    : callTimeout_(callTimeout), core_(std::make_shared<Core>(std::move(service))) {}

HelperClient::~HelperClient() {
    core_->closing = true;
    deadlines_.stop();
    // Waiting calls end with their fallbacks; calls still queued find the client closing.
    core_->drop();
}

void HelperClient::dropConnection() { core_->drop(); }

int HelperClient::connectionCount() const {
    std::lock_guard guard(core_->lock);
    return core_->connections;
}

void HelperClient::rememberProfile(ThermalProfile profile) {
    std::lock_guard guard(core_->lock);
    core_->profile = std::move(profile);
}

bool HelperClient::didTimeOut() const { return core_->didTimeOut; }

ServiceManager& HelperClient::service() { return core_->service; }

namespace {

// The end of a call whose frame went out: its reply, an unreadable reply, or the connection ending first.
template <class Result, class Method>
void finishCall(HelperClient::Core& core, const typename Pending<Result>::Promise& promise, const Method& method,
                const LinkConnection* via, std::optional<link::Json> reply) {
    if (!reply) {
        promise.finish(fallback<Result>({Failure::interrupted}));
        return;
    }
    core.answered(via);
    std::optional<Result> value;
    try {
        value = Result(link::decodeReply(method, *reply));
    } catch (const json::DecodingError&) {
        promise.finish(fallback<Result>({Failure::unreadable}));
        return;
    }
    if (!promise.claim()) return; // a reply after the timeout is dropped
    core.didTimeOut = false;
    promise.fulfil(std::move(*value));
}

// How a frame fared: sent (or the call otherwise finished), not written (the connection had ended: another may
// take it), or interrupted (written, then the connection ended: sending it again could apply it twice).
enum class Sent { written, notWritten, interrupted };

template <class Result, class Method>
Sent sendOn(const std::shared_ptr<HelperClient::Core>& core, const typename Pending<Result>::Promise& promise,
            const Method& method, const link::Json& args, const std::shared_ptr<LinkConnection>& connection) {
    auto sending = std::make_shared<std::atomic<Sending>>(Sending::inProgress);
    const bool written = connection->call(
        std::string(method.name), args,
        [core, promise, method, via = connection.get(), sending](std::optional<link::Json> reply) {
            auto state = Sending::inProgress;
            if (!reply && (sending->compare_exchange_strong(state, Sending::lost) || state == Sending::lost))
                return; // the sender decides
            finishCall<Result>(*core, promise, method, via, std::move(reply));
        });
    auto state = Sending::inProgress;
    if (written && sending->compare_exchange_strong(state, Sending::sent)) return Sent::written;
    sending->store(Sending::lost);
    core->lost(connection.get());
    return written ? Sent::interrupted : Sent::notWritten;
}

} // namespace

template <class Result, class Method, class... Arguments>
Pending<Result> HelperClient::call(double timeout, const Method& method, const Arguments&... arguments) {
    auto [pending, promise] = Pending<Result>::make();
    auto core = core_;
    const double deadline = uptime() + timeout;
    deadlines_.add(deadline, [promise] { return promise.isClaimed(); }, [core, promise] {
        if (!promise.claim()) return;
        core->didTimeOut = true;
        core->dropAfterTimeout();
        promise.fulfil(fallback<Result>({Failure::timedOut}));
    });
    auto args = link::encodeArguments(method, arguments...);
    // While no call waits on the sending queue and a connection is open, the frame goes out from the caller's
    // thread, so the queue's thread need not wake for it; a call queued earlier keeps `queued` above 0 until it
    // went, so the calls of one thread keep their order.
    if (core->queued == 0 && !core->closing) {
        if (auto connection = core->current()) {
            const auto sent = sendOn<Result>(core, promise, method, args, connection);
            if (sent == Sent::interrupted) promise.finish(fallback<Result>({Failure::interrupted}));
            if (sent != Sent::notWritten) return pending;
        }
    }
    ++core->queued;
    sending_.submit([core, promise, method, args = std::move(args)] {
        // A call that cannot be sent because its connection's daemon has gone (killed, say) goes once more on a
        // fresh connection, which starts the daemon again if needed.
        const auto sent = [&] {
            for (int attempt = 0; attempt < 2; ++attempt) {
                if (promise.isClaimed()) return Sent::written; // timed out while waiting its turn
                HelperFailure failure;
                auto connection = core->connect([&] { return !promise.isClaimed(); }, failure);
                if (!connection) {
                    promise.finish(fallback<Result>(failure));
                    return Sent::written;
                }
                const auto outcome = sendOn<Result>(core, promise, method, args, connection);
                if (outcome != Sent::notWritten) return outcome;
            }
            return Sent::interrupted;
        }();
        if (sent == Sent::interrupted) promise.finish(fallback<Result>({Failure::interrupted}));
        --core->queued;
    });
    return pending;
}

Pending<std::optional<std::int64_t>> HelperClient::version(double timeout) {
    return call<std::optional<std::int64_t>>(timeout, link::getVersion);
}

Pending<Text> HelperClient::setFan(std::int64_t fan, double rpm) {
    return call<Text>(callTimeout_, link::setFan, fan, rpm);
}

Pending<Text> HelperClient::setAuto(std::int64_t fan) { return call<Text>(callTimeout_, link::setAuto, fan); }

Pending<Text> HelperClient::setAllAuto() { return call<Text>(callTimeout_, link::setAllAuto); }

Pending<Text> HelperClient::setTargetTemperature(double target, TemperatureSource source,
                                                 Responsiveness responsiveness, double speedLimit) {
    return call<Text>(callTimeout_, link::setTargetTemperature, target, std::int64_t(source),
                      std::int64_t(responsiveness), speedLimit);
}

Pending<double> HelperClient::targetTemperature() { return call<double>(callTimeout_, link::getTargetTemperature); }

Pending<std::int64_t> HelperClient::controlState() {
    return call<std::int64_t>(callTimeout_, link::getControlState);
}

Pending<Text> HelperClient::sendPowerForecast(const std::optional<WorkloadForecast>& forecast) {
    const double power = forecast ? forecast->power : 0;
    const double confidence = forecast ? forecast->confidence : 0;
    return call<Text>(callTimeout_, link::setPowerForecast, power, confidence);
}

Pending<Text> HelperClient::setReleasesFansOnSleep(bool releases) {
    return call<Text>(callTimeout_, link::setReleasesFansOnSleep, releases);
}

Pending<Text> HelperClient::sendThermalProfile(std::string data) {
    return call<Text>(callTimeout_, link::setThermalProfile, data);
}

Pending<Text> HelperClient::sendCoolingCorrection(std::string data) {
    return call<Text>(callTimeout_, link::setCoolingCorrection, data);
}

Pending<std::string> HelperClient::requestHandoverLog() {
    return call<std::string>(callTimeout_, link::getHandoverLog);
}

Pending<std::string> HelperClient::requestControlTelemetry() {
    return call<std::string>(callTimeout_, link::getControlTelemetry);
}

Pending<Text> HelperClient::setThermalProfile() {
    std::optional<ThermalProfile> profile;
    {
        std::lock_guard guard(core_->lock);
        profile = core_->profile;
    }
    auto data = profile ? encoded(*profile) : std::nullopt;
    if (!data) return Pending<Text>::ready(std::nullopt);
    return sendThermalProfile(std::move(*data));
}

Pending<Text> HelperClient::setCoolingCorrection(const CoolingCorrection& correction) {
    auto data = encoded(correction);
    if (!data) return Pending<Text>::ready(std::nullopt);
    return sendCoolingCorrection(std::move(*data));
}

Pending<std::vector<HandoverRecord>> HelperClient::handoverLog() {
    return requestHandoverLog().map([](const std::string& data) {
        try {
            return json::decode<std::vector<HandoverRecord>>(data);
        } catch (const json::DecodingError&) {
            return std::vector<HandoverRecord>{};
        }
    });
}

Pending<std::optional<ControlTelemetry>> HelperClient::controlTelemetry() {
    return requestControlTelemetry().map([](const std::string& data) -> std::optional<ControlTelemetry> {
        try {
            return json::decode<ControlTelemetry>(data);
        } catch (const json::DecodingError&) {
            return std::nullopt;
        }
    });
}

Pending<Text> HelperClient::holdTarget(double target, TemperatureSource source, Responsiveness responsiveness,
                                       double speedLimit) {
    auto [held, promise] = Pending<Text>::make();
    setThermalProfile().then([this, promise, target, source, responsiveness, speedLimit](Text refused) {
        if (refused) {
            promise.finish(std::move(refused));
            return;
        }
        setTargetTemperature(target, source, responsiveness, speedLimit).then([promise](Text answer) {
            promise.finish(std::move(answer));
        });
    });
    return held;
}

Pending<HelperClient::InstallOutcome> HelperClient::install() {
    dropConnection();
    core_->didTimeOut = false;
    auto [pending, promise] = Pending<InstallOutcome>::make();
    registration_.submit([core = core_, promise] {
        auto& service = core->service;
        if (service.status() == ServiceStatus::enabled) {
            try {
                service.unregisterService();
            } catch (const ServiceError&) {
                // Registering follows anyway and reports its own failure.
            }
        }
        const auto awaitingApproval = [&] { return service.status() == ServiceStatus::requiresApproval; };
        try {
            service.registerService();
            promise.finish({awaitingApproval() ? InstallOutcome::Kind::needsApproval : InstallOutcome::Kind::registered});
        } catch (const ServiceError& error) {
            promise.finish(awaitingApproval() ? InstallOutcome{InstallOutcome::Kind::needsApproval}
                                              : InstallOutcome{InstallOutcome::Kind::failed, error.what()});
        }
    });
    return pending;
}

Pending<Text> HelperClient::uninstall() {
    dropConnection();
    auto [pending, promise] = Pending<Text>::make();
    registration_.submit([core = core_, promise] {
        try {
            core->service.unregisterService();
            promise.finish(std::nullopt);
        } catch (const ServiceError& error) {
            // Whatever the error said, a daemon that is no longer enabled is gone.
            const bool stillEnabled = core->service.status() == ServiceStatus::enabled;
            promise.finish(stillEnabled ? Text(error.what()) : std::nullopt);
        }
    });
    return pending;
}

} // namespace aerlo
