#pragma once

// A simulated week with Temperature mode holding a CPU target whenever the Mac is awake: at every pass the
// helper's control step (its FanController with the learned model, the model-free floor beside it and the slewed
// CoolingAssist with the correction in force) drives the week's Mac through its SMC, the usage learners watch the
// week and the thermal traces record it, as in the app. A correction source may stand in for the app's
// correction cycle. The figures judge the hold: minutes above target + 1 °C, the worst overshoot and the fan
// energy (the mean fan level over the awake time, in level-hours).

#include "AdaptiveCooling/ThermalTraces.h"
#include "Helper/CoolingCorrection.h"
#include "Helper/FanController.h"
#include "Sensing/HardwareInfo.h"
#include "Sensing/TemperatureSensors.h"
#include "Support/DrivenFans.h"
#include "Support/SimulatedWeek.h"
#include "Workloads/UsageLearners.h"

#include <filesystem>
#include <functional>
#include <optional>

namespace aerlo::testing {

struct HeldWeek {
    // What a correction source sees at a pass: the traces so far, the helper's state and what the pass gives.
    struct Moment {
        const WeekPass& pass;
        const ThermalTraces& traces;
        const FanController& controller;
        const FanController& floor;
        double reference = 0;
        std::optional<double> floorLevel;
        double appliedDelta = 0;
        double temperature = 0;
    };
    using Corrections = std::function<std::optional<CoolingCorrection>(const Moment&)>;

    struct Figures {
        double awakeMinutes = 0;
        double minutesAbove = 0; // above target + 1 °C
        double peakOvershoot = 0;
        double fanEnergy = 0; // level-hours
    };

    std::vector<ThermalSample> traces;
    UsageLearning::PatternTraining training;
    Figures figures;
    Date end;

    static HeldWeek play(SimulatedWeek::Options options, const std::filesystem::path& folder, double target,
                         std::optional<CoolingModel::Summary> cooling, const Corrections& corrections = {}) {
        HeldWeek result;
        SimulatedWeek week(options);
        Date now = SimulatedWeek::monday();
        UsageLearners learners({&week.processes(), folder, [&] { return now; }});
        SMC smc(week.transport());
        const auto chip = week.machine().control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}});
        const auto sensors = TemperatureSensors::discover(smc, detectChipFamily(chip.value("value", "")));

        ThermalTraces traces;
        std::optional<FanController> controller, floor;
        CoolingAssist assist;
        std::optional<CoolingCorrection> correction;
        double correctionEnds = 0;
        double lastUptime = 0;
        week.play([&](const WeekPass& pass) {
            now = pass.now;
            learners.observe(passOf(pass));
            const auto temperature = sensors.read(TemperatureSource::cpu, smc);
            const auto fan = meanFanLevel(smc);
            const double dt = pass.uptime - lastUptime;
            lastUptime = pass.uptime;
            if (!temperature) return true;
            if (!controller || dt > 10) { // woken: the helper starts a new pair, as it does for a new hold
                const bool rests = *temperature <= target;
                const double level = rests ? 0 : fan.value_or(0);
                const auto state = rests ? FanController::State::resting : FanController::State::driving;
                controller.emplace(FanController::TimeScale::fast, Responsiveness::automatic, level, state);
                controller->cooling = cooling;
                floor.emplace(FanController::TimeScale::fast, Responsiveness::automatic, level, state);
                assist = {};
                correction.reset();
            }
            FanController::Inputs in;
            in.power = pass.power;
            in.fanLevel = fan;
            in.temperature = *temperature;
            in.target = target;
            in.dt = std::max(dt, 0.1);
            const auto reference = controller->step(in).level;
            FanController::Inputs feedbackOnly = in;
            feedbackOnly.power.reset();
            const auto floorLevel = floor->step(feedbackOnly).level;

            if (corrections && reference) {
                const Moment moment{pass, traces, *controller, *floor, *reference, floorLevel, assist.appliedDelta,
                                    *temperature};
                if (auto next = corrections(moment)) {
                    correction = next;
                    correctionEnds = pass.uptime + next->lifetime;
                }
            }
            if (correction && pass.uptime >= correctionEnds) correction.reset();
            std::optional<double> level;
            if (reference) {
                level = assist.apply(correction ? correction->wanted() : 0, *reference, floorLevel, 1, in.dt);
                driveFans(smc, *level);
            } else {
                assist.appliedDelta = 0;
                releaseFans(smc);
            }
            traces.ingest({{TemperatureSource::cpu, *temperature}}, pass.power, fan, level.has_value(), target,
                          pass.now.secondsSinceReference, pass.uptime);

            auto& f = result.figures;
            const double minutes = in.dt / 60;
            f.awakeMinutes += minutes;
            if (*temperature > target + 1) f.minutesAbove += minutes;
            f.peakOvershoot = std::max(f.peakOvershoot, *temperature - target);
            f.fanEnergy += fan.value_or(0) * in.dt / 3600;
            return true;
        });
        result.traces.assign(traces.samples.begin(), traces.samples.end());
        result.training = learners.patternTraining();
        result.end = now;
        return result;
    }

};

} // namespace aerlo::testing
