// How well the fan controller holds a target on the simulated Mac, model-free and with the cooling model the
// sensor reader learned on simulated days of the same Mac, side by side with a plain PI controller, over a
// table of scenarios; then the cost of one controller step.

#include "ClosedLoop.h"
#include "Support/SimulatedDays.h"
#include "Support/TemporaryDirectory.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace aerlo::bench {
namespace {

constexpr auto source = TemperatureSource::cpu;

std::vector<sim::Workload::Step> steady(double cpu, double from = 0) {
    std::vector<sim::Workload::Step> steps;
    if (from > 0) steps.push_back({0, {0.02, 0}});
    steps.push_back({from, {cpu, 0}});
    return steps;
}

std::vector<sim::Workload::Step> ramp(double from, double over) {
    std::vector<sim::Workload::Step> steps{{0, {0.02, 0}}};
    for (double t = 0; t <= over; t += 30) steps.push_back({from + t, {t / over, 0}});
    return steps;
}

std::vector<sim::Workload::Step> bursts(double busy, double rest, double until) {
    std::vector<sim::Workload::Step> steps;
    for (double t = 0; t < until; t += busy + rest) {
        steps.push_back({t, {1.0, 0}});
        steps.push_back({t + busy, {0.2, 0}});
    }
    return steps;
}

std::vector<Scenario> scenarios() {
    // On this Mac a full CPU load settles near 74.5 °C with the fans at their minimum and 64.5 °C at full speed;
    // 80 % load near 65.5 °C and 57.5 °C.
    return {
        {.name = "idle to heavy load", .workload = steady(1.0, 120), .duration = 1800, .target = 67, .settleFrom = 120},
        {.name = "slow ramp", .workload = ramp(120, 900), .duration = 2100, .target = 67, .settleFrom = 120},
        {.name = "short bursts", .workload = bursts(20, 40, 1800), .duration = 1800, .target = 52},
        {.name = "target change", .workload = steady(0.8), .duration = 1800, .target = 63, .targetChangeAt = 900,
         .changedTarget = 59, .settleFrom = 900},
        {.name = "limit below need", .workload = steady(1.0, 120), .duration = 1500, .target = 66, .speedLimit = 0.2,
         .settleFrom = 120},
    };
}

std::string seconds(const std::optional<double>& value) {
    return value ? fmt::format("{:.0f} s", *value) : std::string("never");
}

// The CPU's cooling model as the reader learns it over simulated days with the fans held for minutes at a time.
std::optional<CoolingModel> learnedCooling() {
    ::setenv("AERLO_SOURCE_DIR", AERLO_SOURCE_TREE, 0);
    testing::TemporaryDirectory folder;
    std::vector<CoolingModel> learned;
    testing::SimulatedDays::record(folder.path(), testing::SimulatedDays::heldFans(), &learned);
    for (const auto& model : learned)
        if (model.source == int(source)) return model;
    return std::nullopt;
}

// The profile the app sends this Mac's daemon: the standard one for the machine, with the learned model.
ThermalProfile appProfile(const std::optional<CoolingModel>& learned) {
    SimulatedMac mac(AERLO_MACHINES_DIR "/mac15-6.json", sim::Workload::timeline({{0, {0.02, 0}}}, false), source);
    auto profile = ThermalProfile::standard(mac.machine());
    if (learned) profile.cooling = std::vector<CoolingModel>{*learned};
    return profile;
}

// Seconds until the source has covered 63 % of its change after a step at 2400 s, on this Mac held open-loop:
// the fans fixed at `fans` (before, after) under `load` (CPU share before and after).
double responseTime(std::array<double, 2> fans, std::array<double, 2> load) {
    constexpr double step = 2400, end = 4800;
    SimulatedMac mac(AERLO_MACHINES_DIR "/mac15-6.json",
                     sim::Workload::timeline({{0, {load[0], 0}}, {step, {load[1], 0}}}, false), source);
    std::vector<std::pair<double, double>> series;
    for (double time = 0; time < end; time += 2) {
        const auto reading = mac.read(time);
        mac.drive(time < step ? fans[0] : fans[1]);
        if (reading.temperature) series.push_back({time, *reading.temperature});
        mac.advance(2);
    }
    auto mean = [&](double from, double to) {
        double sum = 0;
        int count = 0;
        for (const auto& [time, value] : series)
            if (time >= from && time < to) sum += value, ++count;
        return sum / count;
    };
    const double before = mean(step - 100, step), after = mean(end - 200, end);
    const double goal = before + 0.632 * (after - before);
    for (double time = step; time < end; time += 10) {
        const double now = mean(time, time + 20);
        if (after < before ? now <= goal : now >= goal) return time - step;
    }
    return end - step;
}

// The controller with the learned model, one use of the model changed at a time, to tell which of them costs
// the settling: the gains scaled by the fans' sensitivity, the offset projected over the one time constant, the
// blend and out-of-reach test by the confidence, the settling coefficients.
void printModelUses(const CoolingModel& model, const CoolingModel::Summary& learned) {
    auto unscaled = learned;
    unscaled.sensitivity = -20; // the fast column's reference: the gains stay as the table has them
    auto slower = learned;
    slower.timeConstant *= 4;
    auto unsure = learned;
    unsure.confidence = 0.69; // below the 0.7 from which a model may call a target out of reach
    // The settling as the rate regression alone gives it, with the CPU's time-constant bounds (0.05…5 min).
    auto rateFit = learned;
    const double rate = std::clamp(model.fit[2], 1 / 5.0, 1 / 0.05);
    rateFit.settling = {model.level / rate, model.fit[0] / rate, model.fit[1] / rate};
    rateFit.sensitivity = rateFit.settling[2] * rateFit.typicalPower / 50;
    rateFit.powerGain = rateFit.settling[1] / 50;
    const std::pair<const char*, CoolingModel::Summary> uses[] = {{"as learned", learned},
                                                                  {"gains unscaled", unscaled},
                                                                  {"time constant x4", slower},
                                                                  {"confidence 0.69", unsure},
                                                                  {"rate fit's settling", rateFit}};
    fmt::print("The learned model with one of its uses changed (no profile):\n");
    fmt::print("{:<20} {:<20} {:>10} {:>8} {:>9} {:>9} {:>8}\n", "scenario", "model", "overshoot", "settle", "MAE",
               "movement", "mean fan");
    for (const auto& scenario : scenarios())
        for (const auto& [name, summary] : uses) {
            ControllerPolicy policy(source, summary);
            const auto figures = runScenario(scenario, policy, source);
            fmt::print("{:<20} {:<20} {:>8.2f} C {:>8} {:>7.2f} C{} {:>9.2f} {:>8.3f}\n", scenario.name, name,
                       figures.overshoot, seconds(figures.settleTime), figures.meanError,
                       figures.settleTime ? " " : "*", figures.fanMovement, figures.meanFan);
        }
    fmt::print("\n");
}

void printTable() {
    const auto model = learnedCooling();
    const auto profile = appProfile(model);
    const auto learned = profile.coolingSummary(source);
    fmt::print("CPU source, automatic responsiveness, 2-s steps on the simulated M3 Pro laptop (mac15-6)\n");
    if (learned) {
        fmt::print("Learned model: settling {:.1f} C + P/50 x ({:.1f} + eff x {:.1f}), time constant {:.2f} min, "
                   "sensitivity {:.2f} C at {:.1f} W, confidence {:.2f}\n",
                   learned->settling[0], learned->settling[1], learned->settling[2], learned->timeConstant,
                   learned->sensitivity, learned->typicalPower, learned->confidence);
        fmt::print("This Mac held open-loop at 80 % CPU covers 63 % of a change in {:.0f} s after a fan step (0.1 to "
                   "0.6), in {:.0f} s after a CPU step (20 to 80 % at fans 0.3)\n",
                   responseTime({0.1, 0.6}, {0.8, 0.8}), responseTime({0.3, 0.3}, {0.2, 0.8}));
    } else
        fmt::print("No cooling model was learned: the profile's rows run model-free.\n");
    fmt::print("App's profile: {}, {:.0f}...{:.0f} W, signature {}\n\n", profile.formFactor, profile.idlePower,
               profile.sustainedPower, profile.signature);
    fmt::print("{:<20} {:<18} {:>10} {:>8} {:>9} {:>9} {:>8}\n", "scenario", "controller", "overshoot", "settle",
               "MAE", "movement", "mean fan");
    for (const auto& scenario : scenarios()) {
        ControllerPolicy controller(source);
        ControllerPolicy withProfile(source, learned);
        ControllerPolicy profileAlone(source), modelAlone(source, learned);
        PiPolicy baseline;
        // Without a profile the daemon's estimator works from what the readings show, and the controller
        // model-free; with the app's profile, from the profile and with the cooling model it carries. The two
        // rows between take one of the two at a time, to tell their effects apart.
        auto withoutModel = profile;
        withoutModel.cooling.reset();
        const std::tuple<const char*, FanPolicy*, std::optional<ThermalProfile>> policies[] = {
            {"no profile", &controller, std::nullopt},
            {"profile, no model", &profileAlone, withoutModel},
            {"model, no profile", &modelAlone, std::nullopt},
            {"app's profile", &withProfile, profile},
            {"PI baseline", &baseline, std::nullopt}};
        for (const auto& [name, policy, sent] : policies) {
            const auto figures = runScenario(scenario, *policy, source, sent);
            fmt::print("{:<20} {:<18} {:>8.2f} C {:>8} {:>7.2f} C{} {:>9.2f} {:>8.3f}\n", scenario.name, name,
                       figures.overshoot, seconds(figures.settleTime), figures.meanError,
                       figures.settleTime ? " " : "*", figures.fanMovement, figures.meanFan);
        }
    }
    fmt::print("\nTemperatures are 10-s means of the source's reading. settle: from the load step or target change until\n"
               "within 1 C for good. MAE: mean absolute error from then on; * never settled, so over the last quarter.\n"
               "movement: sum of fan-level changes between 2-s steps; levels are shares of the fans' range.\n\n");
    if (model && learned) printModelUses(*model, *learned);
}

// The cost of one step of a driving controller with a learned model and a forecast: the planner runs thousands.
void fanControllerStep(benchmark::State& state) {
    FanController controller(FanController::TimeScale::fast, Responsiveness::automatic, 0.3,
                             FanController::State::driving);
    controller.cooling = CoolingModel::Summary{{40, 50, -30}, 0.5, -24, 1, 0.9, 40};
    double temperature = 74;
    for (auto _ : state) {
        temperature = temperature > 76 ? 74 : temperature + 0.01;
        const auto out = controller.step({.load = 0.6, .power = 40, .fanLevel = controller.output,
                                          .forecast = FanController::Forecast{50, 0.8, 0.6},
                                          .temperature = temperature, .target = 75, .speedLimit = 1, .dt = 2});
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(fanControllerStep);

} // namespace
} // namespace aerlo::bench

int main(int argc, char** argv) {
    aerlo::bench::printTable();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
