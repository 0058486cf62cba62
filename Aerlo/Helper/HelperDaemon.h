#pragma once

// The privileged helper: the only code that writes fan settings. It holds the fans in one of three ways
// (free, fans set by hand, Temperature mode), steps the control law every 2 s, and hands every fan back to
// macOS whenever it cannot keep control safely, logging why. Confined to one thread (the daemon's event
// loop, "aerlo.helper.smc"); HelperService wires it to the loop, the link, signals and sleep.

#include "Helper/CoolingCorrection.h"
#include "Helper/FanController.h"
#include "Helper/FanRecovery.h"
#include "Helper/HelperProtocol.h"
#include "Platform/Clock.h"
#include "Platform/HostInfo.h"
#include "Sensing/OverallEstimator.h"
#include "Sensing/SMC.h"
#include "Sensing/TemperatureSensors.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace aerlo {

class HelperDaemon {
public:
    // The daemon's own error; its text is the reply the app shows.
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Where the daemon's outside world comes from; tests run it on a virtual clock.
    struct Environment {
        std::function<double()> now = uptime;
        std::function<Date()> date = Date::now;
        std::function<ThermalState()> thermalState = HostInfo::thermalState;
        Pause pause; // blocking waits between fan writes; a real sleep by default
        SmcTransport* smc = nullptr;       // the system's transport when none
        std::function<std::string()> chip; // the chip's brand name; this host's when none
    };

    static constexpr double leaseSeconds = 20;      // silence after which held fans go back
    static constexpr std::size_t handoverLogSize = 50;
    // A fan's target that reads within this of the one wanted is in force already and not written again.
    static constexpr double sameTargetRpm = 0.5;

    HelperDaemon();
    explicit HelperDaemon(Environment environment);

    // Start-up: opens the system's SMC, finds the sensors for this Mac's chip family and hands every fan back
    // (`helperStart`). `leftManual` are the fans an earlier run ended without macOS confirming: they go back
    // before anything else, and stay known (to be retried) even while the fan count does not read. An SMC
    // that cannot be opened yet is tried again by every tick and every call that needs it, and the same
    // start-up work follows when it opens.
    void setUp(const std::vector<int>& leftManual = {});
    // The 2-second work: recovery, stray fans, the app's lease, thermal pressure, the control step.
    void tick();
    // Every fan back to macOS, the control cleared, and (when anything was held or went wrong) a log record.
    std::vector<RestoreOutcome> handBack(HandoverReason reason);
    // The system is about to sleep: hands back (`sleep`) when releasing on sleep is on.
    void willSleep();
    // Ending: hands back (`helperStop`), then, while macOS has not confirmed every fan (a frozen SMC may answer
    // again), tries again every `stopRetrySpacing` seconds for up to `budget` seconds in all.
    static constexpr double stopRetrySpacing = 0.5;
    void stop(double budget);

    // Every method: stamps the app's last contact, then does its work. Unknown names and arguments of the
    // wrong type throw json::DecodingError (the link has already refused them).
    json::Json perform(std::string_view method, const json::Json& arguments);
    void noteContact();

    // The thirteen methods.
    link::Text setFan(link::Integer fan, link::Real rpm);
    link::Text setAuto(link::Integer fan);
    link::Text setAllAuto();
    link::Text setTargetTemperature(link::Real target, link::Integer source, link::Integer responsiveness,
                                    link::Real speedLimit);
    link::Real targetTemperatureReply() const;
    link::Text setThermalProfile(const link::Data& data);
    link::Integer controlState() const;
    link::Text setPowerForecast(link::Real watts, link::Real confidence);
    link::Text setCoolingCorrection(const link::Data& data);
    link::Data handoverLog() const;
    link::Data controlTelemetry() const;
    link::Text setReleasesFansOnSleep(link::Flag releases);

    // Connections and the daemon's end. It ends when its last client goes (after handing back,
    // `appDisconnected`) or when nobody came and nothing is held at the idle check. A fan that macOS has not
    // yet confirmed keeps it retrying first, for at most `recoveryGrace` seconds; a client that comes
    // meanwhile keeps it.
    static constexpr double recoveryGrace = 120;
    void connectionOpened() { ++connections_; }
    void connectionEnded();
    void checkIdle();
    bool readyToEnd();

    const std::vector<HandoverRecord>& handovers() const { return handovers_; }
    const std::set<int>& userFans() const { return userFans_; }
    const FanRecovery& recovery() const { return recovery_; }
    const ControlTelemetry& lastTelemetry() const { return lastTelemetry_; }
    const std::optional<FanController>& controller() const { return controller_; }
    double speedLimit() const { return speedLimit_; }
    Responsiveness responsiveness() const { return responsiveness_; }
    TemperatureSource temperatureSource() const { return temperatureSource_; }
    // The profile behind the Overall estimate, as the app last sent it.
    const std::optional<ThermalProfile>& thermalProfile() const { return overallEstimator_.profile(); }

private:
    struct HeldCorrection {
        CoolingCorrection value;
        double expires = 0;
    };
    struct PowerForecast {
        double watts = 0;
        double confidence = 0;
        double expires = 0;
    };
    enum class FanMode { automatic = 0, manual = 1, unreadable = 2 };
    struct FanRange {
        std::optional<double> low, high; // "Mn" and "Mx"
        bool usable() const { return low && high && *low < *high; }
    };
    // What does not change while the SMC stays open: the fan count and each fan's range. Read when first
    // needed and again after a hand-back or for a new controller pair; kept only when every key read.
    struct FanFacts {
        int count = 0;
        std::vector<FanRange> ranges;
        bool complete = false;
        std::optional<std::string> countError; // the SMC's text when the fan count did not read
    };

    // Fan primitives.
    bool underThermalPressure() const;
    FanFacts fanFacts();
    std::vector<FanMode> fanModes();
    bool hasFansToRelease(bool countUnreadable);
    std::vector<int> strayManualFans();
    bool anyFanManual();
    std::optional<double> levelOf(int fan);
    std::optional<double> meanLevel();
    bool hasFanTestKey();
    void clearForceTest();
    // Takes the fan into manual mode; false when it already was.
    bool unlockFan(int fan);
    void driveFans(bool ignoringLimit, double level);
    void releaseFans();
    void clearControl();
    std::int64_t priorState() const;
    void logHandover(HandoverReason reason, const std::vector<RestoreOutcome>& outcomes, std::vector<double> actual,
                     std::int64_t prior);
    void prefetchTick(double now);
    // The app has not been heard from for longer than its lease.
    bool appSilent(double now) const { return now - lastContact_ > leaseSeconds; }

    // Temperature mode.
    std::optional<double> readPower();
    std::optional<double> sourceTemperature(TemperatureSource source);
    void controlStep(double temperature, double target);
    double applyCorrection(double reference, std::optional<double> floor, double dt);
    void startControllers(TemperatureSource source, double target);
    void setFanSpeed(int fan, double rpm);

    bool openSMC();
    link::Text withSMC(const std::function<link::Text()>& work);

    Environment environment_;
    std::unique_ptr<SMC> smc_;
    bool noFanTestKey_ = false; // the controller said it has no "Ftst" (Apple silicon): not asked each tick
    std::vector<int> leftManual_; // handed back first when the SMC opens
    std::optional<FanFacts> fanFacts_;
    int knownFanCount_ = 0; // the last fan count that read, for a hand-back while the SMC does not answer
    TemperatureSensors sensors_;
    int connections_ = 0;
    std::optional<double> targetTemperature_;
    Responsiveness responsiveness_ = Responsiveness::automatic;
    double speedLimit_ = 1.0;
    TemperatureSource temperatureSource_ = TemperatureSource::overall;
    OverallEstimator overallEstimator_;
    std::optional<FanController> controller_;
    std::optional<FanController> reactive_;
    std::optional<HeldCorrection> correction_;
    CoolingAssist assist_;
    ControlTelemetry lastTelemetry_;
    std::optional<double> lastRequested_;
    std::vector<HandoverRecord> handovers_;
    std::set<int> userFans_;
    std::set<int> reportedUnavailable_;
    FanRecovery recovery_;
    std::optional<double> lastControlTime_;
    std::optional<PowerForecast> powerForecast_;
    double lastContact_;
    bool releasesFansOnSleep_ = true;
    std::optional<double> endingSince_;
};

} // namespace aerlo
