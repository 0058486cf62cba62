#pragma once

#include "FakeBenchmarkLoad.h"
#include "Helper/HelperProtocol.h"
#include "HelperFixture.h"
#include "Model/SettingsKeys.h"

#include <functional>

namespace aerlo::testing {

// A ready model holding 70 °C on the CPU, on AC power, its benchmarks on a fake load and a virtual clock.
struct Bench {
    HelperFixture f;
    double uptime = 1000;
    bool pluggedIn = true;
    std::shared_ptr<FakeBenchmarkLoad::State> load;

    // `prepare` sets up the model's services further before the model is made.
    explicit Bench(const std::function<void(ModelFixture&)>& prepare = {}) {
        if (prepare) prepare(f.models);
        f.models.uptime = [this] { return uptime; };
        f.models.workloadSetting = [this] {
            WorkloadSetting setting;
            setting.pluggedIn = pluggedIn;
            return setting;
        };
        f.models.benchmarkLoad = [this] {
            load = std::make_shared<FakeBenchmarkLoad::State>();
            return std::make_unique<FakeBenchmarkLoad>(load);
        };
        f.daemon->answer(std::string(link::getTargetTemperature.name), 70.0);
        // The CPU from the start: changing the source later would send a hold, and its refresh would read the
        // simulated Mac's own temperatures in the middle of a test.
        f.models.defaults().set(settingsKey::temperatureSource, 1);
        auto& m = f.readyModel();
        QCoro::waitFor(m.refresh()); // the hold seen
        m.setTargetTemperature(70);
        m.setTemperatures({{TemperatureSource::cpu, 60}});
        f.clearLog();
    }
    FanModel& model() { return f.model(); }

    // One step 1.5 s later, the CPU at `temperature` (none: no reading).
    void step(std::optional<double> temperature) {
        uptime += 1.5;
        FanModel::Temperatures temperatures;
        if (temperature) temperatures[TemperatureSource::cpu] = *temperature;
        model().setTemperatures(temperatures);
        QCoro::waitFor(model().stepBenchmark());
    }
};

} // namespace aerlo::testing
