#pragma once

// The Temperature-mode control law: a velocity-form PI controller on a smoothed, look-ahead temperature error,
// with load and learned-model feed-forward, that hands the fans back to macOS when no cooling is needed and
// backs off when the target is out of reach. A plain value: the daemon steps it every 2 s, the planner steps
// copies in simulation.

#include "Helper/HelperProtocol.h"
#include "Sensing/CoolingModel.h"
#include "Sensing/TemperatureSource.h"

#include <optional>

namespace aerlo {

struct FanController {
    enum class State { driving, resting, unreachable, limited };
    // Chosen from the controlled source; selects the gains.
    enum class TimeScale { fast, medium, slow };
    // Why a resting controller started driving again.
    enum class Wake { temperature, heat, fansFaster };

    // The power expected over the coming minutes.
    struct Forecast {
        double power = 0;      // W
        double load = 0;       // share 0…1 of the power range
        double confidence = 0; // 0…1
        bool operator==(const Forecast&) const = default;
    };

    struct Inputs {
        std::optional<double> load;     // share 0…1 of the Mac's power range in use now
        std::optional<double> power;    // system power now, W
        std::optional<double> fanLevel; // the fans' present mean level, whoever runs them
        std::optional<Forecast> forecast;
        double temperature = 0; // the controlled source now, °C
        double target = 0;      // °C
        double speedLimit = 1;  // the highest fan level allowed
        double dt = 2;          // seconds since the previous step
    };

    struct Output {
        std::optional<double> level; // drive every fan at this level; none: macOS runs the fans
        State state = State::driving;
        bool operator==(const Output&) const = default;
    };

    TimeScale timeScale = TimeScale::slow;
    Responsiveness responsiveness = Responsiveness::automatic;
    std::optional<CoolingModel::Summary> cooling; // none: model-free
    double output = 0;                            // last level returned, where the next step starts
    State state = State::driving;
    double slope = 0; // filtered rate of change of the smoothed temperature, °C/s
    double integrator = 0;
    std::optional<double> smoothed;
    std::optional<double> previousError;
    double restingCandidate = 0; // seconds the rest conditions have held in a row
    double saturated = 0;        // seconds at the limit while still above target
    double hopeless = 0;         // seconds the confident model has called the target out of reach
    double modelOffset = 0;      // °C between the model's settling temperature and the observed trend
    double restHold = 0;         // seconds before the controller may rest again
    std::optional<Wake> lastWake;
    double outOfReachFor = 0;
    std::optional<double> outOfReachPower;
    double outOfReachWait = 0;
    double nextOutOfReachWait = 600;

    // A controller starting at `startLevel` (clamped to 0…1; 0 when it starts resting).
    FanController(TimeScale timeScale, Responsiveness responsiveness, double startLevel, State startState);

    Output step(const Inputs& inputs);

    static TimeScale timeScaleFor(TemperatureSource source);
    // The state with index `index`, or none outside 0…3.
    static std::optional<State> stateFromIndex(long long index);

private:
    // How a step ends once the law has run: resting, out of reach, or driving.
    Output conclude(const Inputs& inputs, double error, double limit, double dt, bool holdExpired);
    double feedForward(double error, double limit, const Inputs& inputs, double& forecastWeight) const;
    void resumeDriving(double limit, std::optional<double> fanLevel);
};

} // namespace aerlo
