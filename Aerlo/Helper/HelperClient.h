#pragma once

#include "Helper/CallDeadlines.h"
#include "Helper/CoolingCorrection.h"
#include "Helper/HelperProtocol.h"
#include "Helper/Pending.h"
#include "Platform/SerialQueue.h"
#include "Platform/ServiceManager.h"
#include "Sensing/TemperatureSource.h"
#include "Sensing/ThermalProfile.h"
#include "Workloads/WorkloadForecast.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace aerlo {

// The app's only way to the privileged helper. Every operation finishes exactly once, with the helper's
// reply, or with its fallback when the helper cannot be reached, the connection ends first or the call's
// timeout passes; nothing throws. A timeout also drops the connection, so the next call opens a new one.
//
// Operations may be started from any thread and may overlap. Each returns a Pending outcome: `get()` waits
// for it, `then()` takes a continuation (run on the client's threads). In session mode the client starts the
// registered daemon when nobody answers on its socket, as the platform's launcher would.
class HelperClient {
public:
    using Text = std::optional<std::string>; // none means done; else `englishText` of a HelperFailure

    struct InstallOutcome {
        enum class Kind { registered, needsApproval, failed };
        Kind kind = Kind::registered;
        std::string message; // the reason, for `failed`
        bool operator==(const InstallOutcome&) const = default;
    };

    // Every call but the version check waits this long (s) for its reply; tests may pass a shorter time.
    static constexpr double defaultCallTimeout = 10;

    explicit HelperClient(ServiceManager::Setup service = ServiceManager::installedSetup(helperPlistName()),
                          double callTimeout = defaultCallTimeout);
    ~HelperClient();
    HelperClient(const HelperClient&) = delete;
    HelperClient& operator=(const HelperClient&) = delete;

    // Connection and state.
    void dropConnection();
    int connectionCount() const;
    void rememberProfile(ThermalProfile profile);
    // Whether the latest call that finished did so by its timeout.
    bool didTimeOut() const;
    ServiceManager& service();

    // The protocol's methods, one call each.
    Pending<std::optional<std::int64_t>> version(double timeout);
    Pending<Text> setFan(std::int64_t fan, double rpm);
    Pending<Text> setAuto(std::int64_t fan);
    Pending<Text> setAllAuto();
    Pending<Text> setTargetTemperature(double target, TemperatureSource source, Responsiveness responsiveness,
                                       double speedLimit);
    Pending<double> targetTemperature();       // 0 when none is held or the helper did not answer
    Pending<std::int64_t> controlState();      // -1 when none is held or the helper did not answer
    Pending<Text> sendPowerForecast(const std::optional<WorkloadForecast>& forecast); // none sends zeros
    Pending<Text> setReleasesFansOnSleep(bool releases);
    Pending<Text> sendThermalProfile(std::string data);
    Pending<Text> sendCoolingCorrection(std::string data);
    Pending<std::string> requestHandoverLog();      // empty when the helper did not answer
    Pending<std::string> requestControlTelemetry(); // empty when the helper did not answer

    // Records as JSON.
    // Sends the remembered profile; none at once, with nothing sent, when there is none or it cannot be encoded.
    Pending<Text> setThermalProfile();
    Pending<Text> setCoolingCorrection(const CoolingCorrection& correction);
    Pending<std::vector<HandoverRecord>> handoverLog();
    Pending<std::optional<ControlTelemetry>> controlTelemetry();

    // Holding a target: the remembered profile goes first, so the daemon controls with the app's latest
    // profile; when the profile is refused, that answer stands and the target is not sent.
    Pending<Text> holdTarget(double target, TemperatureSource source, Responsiveness responsiveness,
                             double speedLimit);

    // The launch daemon. Both may wait for the administrator's approval; they run one at a time.
    Pending<InstallOutcome> install();
    Pending<Text> uninstall(); // none means done

    struct Core;

private:
    template <class Result, class Method, class... Arguments>
    Pending<Result> call(double timeout, const Method& method, const Arguments&... arguments);

    double callTimeout_;
    std::shared_ptr<Core> core_;
    // Declared last: destroyed first, so no timer or queued call outlives what it uses.
    SerialQueue registration_{"aerlo.helper.registration"};
    SerialQueue sending_{"aerlo.helper.client"};
    CallDeadlines deadlines_{"aerlo.helper.timeouts"};
};

} // namespace aerlo
