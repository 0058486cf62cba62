#pragma once

// One closed-loop run: a fan policy stepped every 2 s against the simulated Mac through a scripted scenario,
// and the figures that judge how well it held the target.

#include "Helper/FanController.h"
#include "SimulatedMac.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace aerlo::bench {

struct Scenario {
    std::string name;
    std::vector<sim::Workload::Step> workload;
    double duration = 1200; // s
    double target = 75;     // °C
    std::optional<double> targetChangeAt;
    double changedTarget = 0;
    double speedLimit = 1;
    double settleFrom = 0; // when the disturbance the settling is timed from happens
};

// Decides the fan level each 2-s step: a level, or none to leave the fans to the firmware.
class FanPolicy {
public:
    virtual ~FanPolicy() = default;
    virtual std::optional<double> decide(const SimulatedMac::Reading& reading, double target, double limit) = 0;
};

// The Temperature-mode law, started as the daemon starts it.
class ControllerPolicy : public FanPolicy {
public:
    // With `cooling`, the controller drives with that learned model; without, model-free.
    explicit ControllerPolicy(TemperatureSource source, std::optional<CoolingModel::Summary> cooling = std::nullopt)
        : source_(source), cooling_(cooling) {}
    std::optional<double> decide(const SimulatedMac::Reading& reading, double target, double limit) override;

private:
    TemperatureSource source_;
    std::optional<CoolingModel::Summary> cooling_;
    std::optional<FanController> controller_;
};

// A plain PI controller with clamped integration, tuned once by hand; it always drives the fans.
class PiPolicy : public FanPolicy {
public:
    std::optional<double> decide(const SimulatedMac::Reading& reading, double target, double limit) override;

private:
    double integral_ = 0;
};

struct Figures {
    double overshoot = 0;             // °C above target at worst
    std::optional<double> settleTime; // s until within 1 °C for good; none when it never stays there
    double meanError = 0;             // °C, once settled (over the last quarter when it never settles)
    double fanMovement = 0;           // sum of level changes between steps
    double meanFan = 0;               // mean level
};

// With a `profile`, the estimator behind the load works from it, as in a daemon the app has sent it to.
Figures runScenario(const Scenario& scenario, FanPolicy& policy, TemperatureSource source,
                    const std::optional<ThermalProfile>& profile = std::nullopt);

} // namespace aerlo::bench
