#pragma once

// A simulated week of Temperature mode through the real helper daemon and the app's own pipeline, in virtual
// time. The daemon object runs in this process over the week's Mac (its SMC on the in-process transport, its
// clock the week's uptime), ticks every 2 s and is asked at every pass as the app asks it: the thermal profile
// and the target set over the link on waking, the control telemetry read back, the power forecast sent by the
// app's schedule, corrections sent as `CoolingCorrection` JSON. The app side is the app's sensor reader on the
// same Mac, with the usage learners (the front application as the simulated Mac names it) and the trace
// recorder; its snapshot gives what the app model works with: the CPU reading, the Overall estimate, the cooling
// models (stored into the profile and sent, through the manifest's choice, at most once a minute), the surge
// and pattern forecasts. The learning gate trains while the user is away on mains power, as the app's does: the
// thermal evaluation with the cooling models as standard models, its replay and evidence update, the pattern
// training with its thermal check, the surge model. The evidence's randomised periods are tallied and the
// correction cycle (`PlusCycle`) runs at every pass. The figures judge the hold: minutes above the judged
// target + 1 °C, the worst overshoot, the fan energy (level-hours), per day as well, with the evidence level
// each day ended at; the lines the cycle and the evaluations would log are kept in order.
//
//     auto week = DaemonWeek::play({.week = {.heavyJobs = true}, .corrections = Corrections::evidence},
//     folder);

#include "AdaptiveCooling/PlusCycle.h"
#include "AdaptiveCooling/PlusEvidence.h"
#include "AdaptiveCooling/PlusPlanner.h"
#include "AdaptiveCooling/PlusReplay.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "AdaptiveCooling/TraceRecorder.h"
#include "Helper/HelperDaemon.h"
#include "Helper/PowerForecastSchedule.h"
#include "Platform/UserDefaults.h"
#include "Sensing/ProfileGeneration.h"
#include "Sensing/SensorReader.h"
#include "Support/SimulatedWeek.h"
#include "Workloads/PatternModel.h"
#include "Workloads/SurgeModel.h"
#include "Workloads/UsageLearners.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace aerlo::testing {

struct DaemonWeek {
    enum class Corrections {
        none,     // the helper's control alone
        evidence, // the cycle's corrections at the authority the evidence grants
        fixed,    // the cycle's corrections at a fixed authority in every period
    };
    struct Options {
        SimulatedWeek::Options week;
        double target = 70;
        // The target the figures judge the hold against (a plain hold at a lower target is judged against the
        // user's); the held target when none.
        std::optional<double> judgedAt;
        Corrections corrections = Corrections::none;
        double authority = 0; // for `fixed`
        bool allowsReduction = false;
    };
    struct Figures {
        double awakeMinutes = 0;
        double minutesAbove = 0; // above the judged target + 1 °C
        double peakOvershoot = 0;
        double fanEnergy = 0; // level-hours
        // While the helper's controller had called the target out of reach and given the fans back to macOS:
        // the periods begun, their minutes and the minutes above of them.
        int outOfReachPeriods = 0;
        double outOfReachMinutes = 0;
        double aboveOutOfReach = 0;
    };
    struct Day {
        Figures figures;
        int level = 0;           // the evidence level at the day's end
        int topLevel = 0;        // the highest level of the day
        int corrections = 0;     // records sent with a non-zero delta
        bool surgeModel = false; // a surge model forecast during the day
        bool pattern = false;    // the pattern model was active during the day
    };

    // A line the app would write to its control log (trigger plus): the thermal checks, the pattern trainings
    // and the corrections.
    struct LogLine {
        int day = 0;
        Date at;
        std::string text;
    };

    // A correction record the daemon took, with the evidence level when it was sent.
    struct Sent {
        int day = 0;
        int level = 0;
        CoolingCorrection record;
    };

    Figures figures;
    std::vector<Day> days;
    std::vector<Sent> records;
    std::vector<LogLine> log;
    PlusEvidence evidence;
    int evaluations = 0;
    int surgeTrainings = 0;
    int patternTrainings = 0; // trainings that gave a model
    int plans = 0;
    int appliedPasses = 0;   // passes at which the daemon reported a correction applied
    int profilesSent = 0;    // thermal profiles the daemon took
    int profilesWithCooling = 0; // of them, with a learned model of the CPU
    int forecastsSent = 0;   // power forecasts sent with a power above zero
    std::vector<int> surgeTrainingDays;
    // What the week leaves to keep: the traces, the last manifest, the cooling models the app's reader learned
    // from the week's passes, and the learned activities. The reader saves its learning files in the folder.
    std::vector<ThermalSample> traces;
    std::optional<ThermalManifest> manifest;
    std::vector<CoolingModel> coolingModels;
    std::vector<WorkloadPredictor::Entry> workloads;

    static DaemonWeek play(const Options& options, const std::filesystem::path& folder) {
        DaemonWeek result;
        Run run(options, folder, result);
        run.week.play([&](const WeekPass& pass) { return run.pass(pass); });
        result.evidence = run.evidence;
        result.traces = run.reader.traces().get();
        result.manifest = run.manifest;
        result.coolingModels = run.coolingModels;
        for (const auto& [key, entry] : run.learners->predictor().entries) result.workloads.push_back(entry);
        run.reader.saveLearning(true);
        return result;
    }

  private:
    struct Run {
        Run(const Options& options, const std::filesystem::path& folder, DaemonWeek& result)
            : options(options), result(result), week(options.week), smc(week.transport()),
              learners(std::make_shared<UsageLearners>(
                  UsageLearners::Services{&week.processes(), folder, [this] { return now; }})),
              defaults(folder / "defaults.json"), reader(readerServices(folder)), folder(folder),
              daemon(environment()), random(options.week.seed) {
            daemon.setUp();
            daemon.connectionOpened();
            reader.loadLearning({});
        }

        double judgedAt() const { return options.judgedAt.value_or(options.target); }

        SensorReader::Services readerServices(const std::filesystem::path& folder) {
            const auto family = detectChipFamily(chip());
            return {.transport = &week.transport(),
                    .defaults = &defaults,
                    .chipFamily = [family] { return family; },
                    .uptime = [this] { return uptime; },
                    .now = [this] { return now; },
                    .usage = learners,
                    .traces = std::make_shared<TraceRecorder>(folder / "traces.bin")};
        }

        HelperDaemon::Environment environment() {
            HelperDaemon::Environment e;
            e.now = [this] { return uptime; };
            e.date = [this] { return now; };
            e.thermalState = [this] { return ThermalState(week.machine().thermalState()); };
            e.pause = [](double) {};
            e.smc = &week.transport();
            e.chip = [this] { return chip(); };
            return e;
        }

        // The week's Mac's chip, as the daemon and the reader find it.
        std::string chip() {
            return week.machine()
                .control({{"cmd", "sysctl"}, {"name", "machdep.cpu.brand_string"}})
                .value("value", "");
        }

        // The front application as the app's platform layer hears it from the simulated Mac.
        std::optional<std::string> frontmost() {
            const auto reply = week.machine().control({{"cmd", "frontmost"}});
            if (!reply.value("ok", false) || !reply.contains("name")) return std::nullopt;
            return reply["name"].template get<std::string>();
        }

        template <class M, class... A> typename M::ReplyType call(const M& method, const A&... arguments) {
            return link::decodeReply(
                method, daemon.perform(method.name, link::encodeArguments(method, arguments...)));
        }

        // The app's refresh pass: the reader's snapshot applied, the helper asked, the forecast sent, the cycle.
        bool pass(const WeekPass& p) {
            const bool woke = !lastNow || p.now.secondsSinceReference - *lastNow > 60;
            if (woke && lastNow) daemon.willSleep();
            uptime = p.uptime;
            now = p.now;
            lastNow = now.secondsSinceReference;
            daemon.tick();

            reader.setHoldTarget(options.target);
            const auto snapshot = reader.snapshot(frontmost(), p.setting, false).get();
            apply(snapshot);
            if (woke) wake(p);
            considerTraining(p, snapshot);

            call(link::getTargetTemperature);
            const auto telemetry =
                json::tryDecode<ControlTelemetry>(json::parseOrDiscarded(call(link::getControlTelemetry)));
            reader.setFansSetByAerlo(std::any_of(snapshot.fans.begin(), snapshot.fans.end(),
                                                 [](const Fan& fan) { return fan.isManual; }));
            sendPowerForecast(snapshot);
            const auto temperature = snapshot.cpuTemperature;
            if (telemetry && std::abs(telemetry->appliedDelta) > 0.005) ++result.appliedPasses;
            const auto state = FanController::stateFromIndex(call(link::getControlState));
            if (temperature) tally(p, *temperature, meanFanLevel(smc).value_or(0), state);
            if (options.corrections != Corrections::none) cycle(p, snapshot, telemetry);
            if (snapshot.surge) today().surgeModel = true;
            if (snapshot.patternLifecycle == PatternLifecycle::active) today().pattern = true;
            return true;
        }

        // What the app model takes from a snapshot: the estimate, the cooling models (stored into the profile at
        // most once a minute), the profile made once the sensors are known and its observed power range.
        void apply(const SensorReader::Snapshot& snapshot) {
            estimate = snapshot.overall;
            coolingModels = snapshot.cooling ? *snapshot.cooling : std::vector<CoolingModel>{};
            if (!profile && snapshot.sensors) {
                MachineDescription machine;
                machine.model = machine.marketingName = options.week.machine;
                machine.chip = chip();
                machine.family = snapshot.sensors->family;
                machine.fanCount = int(snapshot.fans.size());
                machine.hasPowerTelemetry = snapshot.hasPowerTelemetry;
                for (const auto& [region, keys] : snapshot.sensors->regions)
                    machine.sensorCounts[region] = int(keys.size());
                machine.hasBattery = machine.sensorCounts[ThermalRegion::battery] > 0;
                installProfile(ThermalProfile::standard(machine));
            }
            if (!profile) return;
            if (snapshot.overall && snapshot.overall->powerRange)
                if (auto updated = profileWithPowerRange(*profile, *snapshot.overall->powerRange))
                    installProfile(*updated);
            if (snapshot.cooling && !snapshot.cooling->empty() && uptime - lastCoolingStore >= 60) {
                lastCoolingStore = uptime;
                auto withCooling = *profile;
                withCooling.cooling = *snapshot.cooling;
                installProfile(withCooling);
            }
        }

        void installProfile(const ThermalProfile& installed) {
            profile = installed;
            reader.setThermalProfile(installed);
            sendProfile();
        }

        // As the app sends it with learned cooling on: the cooling models the manifest lets through.
        void sendProfile() {
            auto shaped = *profile;
            if (shaped.cooling) shaped.cooling = ThermalManifest::helperCoolingModels(*shaped.cooling, manifest);
            if (call(link::setThermalProfile, json::encode(shaped))) return;
            ++result.profilesSent;
            if (shaped.cooling && std::any_of(shaped.cooling->begin(), shaped.cooling->end(), [](const auto& m) {
                    return m.source == int(TemperatureSource::cpu);
                }))
                ++result.profilesWithCooling;
        }

        void sendPowerForecast(const SensorReader::Snapshot& snapshot) {
            if (!forecastSchedule.shouldSend(snapshot.forecast, uptime)) return;
            const double power = snapshot.forecast ? snapshot.forecast->power : 0;
            call(link::setPowerForecast, power, snapshot.forecast ? snapshot.forecast->confidence : 0.0);
            if (power > 0) ++result.forecastsSent;
        }

        void wake(const WeekPass& p) {
            if (result.days.size() <= std::size_t(p.day)) result.days.resize(std::size_t(p.day) + 1);
            if (profile) sendProfile(); // the app sends the remembered profile before every target
            call(link::setTargetTemperature, options.target, std::int64_t(TemperatureSource::cpu),
                 std::int64_t(0), 1.0);
            lastTally.reset();
        }

        Day& today() { return result.days.back(); }

        std::optional<CoolingModel::Summary> coolingSummary() const {
            for (const auto& model : coolingModels)
                if (model.source == int(TemperatureSource::cpu)) return model.summary();
            return std::nullopt;
        }

        // The hold's figures and the evidence's randomised-period tallies.
        void tally(const WeekPass& p, double temperature, double fan, std::optional<FanController::State> state) {
            const double dt = lastTally ? p.uptime - *lastTally : 0;
            lastTally = p.uptime;
            const bool outOfReach = state == FanController::State::unreachable;
            const bool periodBegun = outOfReach && !wasOutOfReach;
            wasOutOfReach = outOfReach;
            if (periodBegun)
                for (Figures* f : {&result.figures, &today().figures}) ++f->outOfReachPeriods;
            if (dt <= 0) return;
            const bool above = temperature > judgedAt() + 1;
            for (Figures* f : {&result.figures, &today().figures}) {
                f->awakeMinutes += dt / 60;
                if (above) f->minutesAbove += dt / 60;
                if (outOfReach) f->outOfReachMinutes += dt / 60;
                if (outOfReach && above) f->aboveOutOfReach += dt / 60;
                f->peakOvershoot = std::max(f->peakOvershoot, temperature - judgedAt());
                f->fanEnergy += fan * dt / 3600;
            }
            const auto& block = correction.block;
            if (evidence.level > 0 && block && p.now.secondsSince(block->start) >= 120)
                evidence.tallyPeriod(block->assisted, {dt, fan, temperature, options.target, false},
                                     correction.lastAppliedDelta);
            today().level = evidence.level;
            today().topLevel = std::max(today().topLevel, evidence.level);
        }

        std::optional<std::pair<ThermalPlant, bool>> currentPlant() const {
            if (!manifest) return std::nullopt;
            const auto channel = manifest->channel(TemperatureSource::cpu);
            if (!channel || !channel->plant) return std::nullopt;
            return std::pair{*channel->plant, channel->state == ThermalManifest::State::active};
        }
        std::string fingerprint(const ThermalPlant& plant) const {
            return PlusPlanner::plantFingerprint(int(TemperatureSource::cpu), plant);
        }

        // The app's correction cycle, at every pass as the app runs it. At a fixed authority the plan is made
        // and the record sent with that authority in every period.
        void cycle(const WeekPass& p, const SensorReader::Snapshot& snapshot,
                   const std::optional<ControlTelemetry>& telemetry) {
            PlusCycle::Situation situation;
            situation.now = p.now;
            situation.holding = true;
            situation.temperature = snapshot.cpuTemperature;
            situation.anticipates = true;
            situation.source = TemperatureSource::cpu;
            situation.target = options.target;
            situation.cooling = coolingSummary();
            situation.restingFan = meanFanLevel(smc).value_or(0);
            situation.estimate = estimate;
            situation.sentForecast = forecastSchedule.sentForecast();
            situation.forecasts = {.anticipates = true,
                                   .surge = snapshot.surge,
                                   .surging = snapshot.surging,
                                   .pattern = snapshot.pattern,
                                   .patternActive = snapshot.patternLifecycle == PatternLifecycle::active};
            const auto plant = currentPlant();
            if (plant) situation.plant = PlusCycle::Plant{plant->first, plant->second};
            const auto channel = manifest ? manifest->channel(TemperatureSource::cpu) : std::nullopt;
            situation.readiness =
                PlusCycle::readiness({.usesLearnedCooling = true,
                                      .anticipatesWorkloads = true,
                                      .hasPowerTelemetry = snapshot.hasPowerTelemetry,
                                      .source = TemperatureSource::cpu,
                                      .hasFans = !snapshot.fans.empty(),
                                      .channel = channel ? std::optional(channel->state) : std::nullopt,
                                      .traceCount = snapshot.traceCount},
                                     evidence);

            auto step = correction.begin(situation, evidence);
            act(step);
            if (step.gather) {
                step = correction.prepare(reader.recentTraces(PlusCycle::traceCount).get(), telemetry, evidence);
                act(step);
                if (step.plan) {
                    if (options.corrections == Corrections::fixed) {
                        step.plan->authority = options.authority;
                        step.plan->allowsReduction = options.allowsReduction;
                    }
                    const auto plan = PlusPlanner::plan(*step.plan);
                    if (plan) ++result.plans;
                    step = correction.finish(plan, evidence);
                    act(step);
                }
            }
        }

        // What the model does with a step: the log line, whether patterns may act, the record sent.
        void act(const PlusCycle::Step& step) {
            if (step.log) result.log.push_back({int(result.days.size()) - 1, now, *step.log});
            if (step.patternAllowed) reader.setPatternAllowed(*step.patternAllowed);
            if (!step.send) return;
            auto record = *step.send;
            if (options.corrections == Corrections::fixed && record.delta != 0) {
                record.authority = options.authority;
                record.allowsReduction = options.allowsReduction;
            }
            if (!call(link::setCoolingCorrection, json::encode(record))) {
                result.records.push_back({int(result.days.size()) - 1, evidence.level, record});
                if (record.delta != 0) ++today().corrections;
            }
        }

        // The learning cycle's gate: at most once a minute, while the user has been away 300 s on mains power
        // and the Mac is not hot; a run evaluates the thermal traces when due, asks the pattern state whether a
        // training is due, and trains the surge model when due.
        void considerTraining(const WeekPass& p, const SensorReader::Snapshot& snapshot) {
            if (p.uptime - lastTrainingCheck < 60) return;
            lastTrainingCheck = p.uptime;
            if (p.task != "away" || p.uptime - p.taskStart < 300 || !p.setting.pluggedIn) return;
            if (ThermalState(week.machine().thermalState()) > ThermalState::fair) return;
            const double t = p.now.secondsSinceReference;
            const bool thermal =
                snapshot.traceCount >= 1080 && (!manifest || t - manifest->evaluated.secondsSinceReference >= 72000);
            const auto& surgeModel = surgeReport;
            const int trainedTotal =
                surgeModel ? surgeModel->totalAtTraining.value_or(surgeModel->notes + surgeModel->censored.value_or(0))
                           : 0;
            const bool surge = snapshot.surgeNotes >= 100 && snapshot.surgeDays >= 5 &&
                               snapshot.surgeTotal - trainedTotal >= 20 &&
                               (!surgeModel || t - surgeModel->trained.secondsSinceReference >= 72000);
            if (snapshot.workloadSamples <= 0 && !thermal && !surge) return;
            if (thermal) evaluateThermal();
            trainPatterns();
            if (surge) trainSurge(p, snapshot.surgeTotal);
        }

        // The evaluation with the learned cooling models as the standard ones, then the replay of the evaluated
        // plant (at the authority of the level above), the evidence update and the profile sent again.
        void evaluateThermal() {
            const auto samples = reader.traces().get();
            manifest = ThermalManifest::evaluate(samples, coolingModels, manifest, now);
            ++result.evaluations;
            correction.planNow();
            const auto plant = currentPlant();
            std::optional<PlusReplay::Result> replay;
            if (plant)
                replay = PlusReplay::run(samples, plant->first, TemperatureSource::cpu, coolingSummary(),
                                         Responsiveness::automatic, PlusPreference::balanced, 60,
                                         PlusEvidence::authorityAt(evidence.level + 1));
            if (profile) sendProfile();
            evidence.storeReplay(replay, plant && plant->second,
                                 plant ? std::optional(fingerprint(plant->first)) : std::nullopt, now);
            for (const auto& channel : manifest->channels)
                if (channel.state != ThermalManifest::State::collecting)
                    result.log.push_back({int(result.days.size()) - 1, now, ThermalManifest::checkLine(channel)});
        }

        // The pattern training when the pattern state says it is due, its thermal check replaying the standard
        // control with and without the model's forecasts on the traces.
        void trainPatterns() {
            auto training = reader.patternTraining().get();
            if (!training.reason || training.samples.empty()) return;
            reader.markPatternTraining();
            PatternModel::ThermalCheck thermal = [](const PatternModel&, const std::vector<PatternExample>&) {
                return std::pair{0.0, 0};
            };
            const auto plant = currentPlant();
            const auto samples = plant ? reader.traces().get() : std::vector<ThermalSample>{};
            if (plant) {
                const auto range = estimate ? estimate->powerRange : std::nullopt;
                thermal = [&, range](const PatternModel& model, const std::vector<PatternExample>& examples) {
                    const auto [used, benefit] = PlusReplay::forecastBenefit(
                        model, examples, samples, plant->first, TemperatureSource::cpu, coolingSummary(),
                        Responsiveness::automatic, PlusPreference::balanced, range);
                    return std::pair{benefit, used};
                };
            }
            std::optional<PatternModel> model;
            try {
                const auto examples = PatternModel::makeExamples(training.samples, training.notes, now);
                model = PatternModel::train(examples, training.model, thermal, now);
            } catch (const PatternModel::NotEnough&) {
            }
            reader.installPatternModel(model, std::move(training.samples));
            if (!model) return;
            ++result.patternTrainings;
            const auto& r = model->report;
            result.log.push_back(
                {int(result.days.size()) - 1, now,
                 fmt::format("Pattern Model trained ({}): skill {:.0f}% vs {}, precision {:.0f}%, recall {:.0f}%, {}",
                             *training.reason, r.skill * 100, r.baseline, r.precision * 100, r.recall * 100,
                             r.qualifies() ? "passed Gate P" : "observe only")});
        }

        void trainSurge(const WeekPass& p, int total) {
            const auto scratch = folder / "surge-training";
            try {
                auto model = std::make_shared<const SurgeModel>(SurgeModel::train(reader.surgeNotes().get(), scratch, total, now));
                if (!reader.installSurgeModel(model).get()) return;
                surgeReport = model->report;
                ++result.surgeTrainings;
                result.surgeTrainingDays.push_back(p.day);
            } catch (const std::exception&) {
            }
            std::error_code ignored;
            std::filesystem::remove_all(scratch, ignored);
        }

        const Options& options;
        DaemonWeek& result;
        double uptime = 0;
        Date now = SimulatedWeek::monday();
        std::optional<double> lastNow;
        SimulatedWeek week;
        SMC smc;
        std::shared_ptr<UsageLearners> learners;
        UserDefaults defaults;
        SensorReader reader;
        std::filesystem::path folder;
        HelperDaemon daemon;
        std::mt19937_64 random;
        PlusCycle correction{[this] { return std::bernoulli_distribution(0.5)(random); }};
        std::optional<ThermalProfile> profile;
        std::optional<OverallEstimate> estimate;
        std::vector<CoolingModel> coolingModels;
        PowerForecastSchedule forecastSchedule;
        std::optional<ThermalManifest> manifest;
        std::optional<SurgeModel::Report> surgeReport;
        PlusEvidence evidence;
        std::optional<double> lastTally;
        bool wasOutOfReach = false;
        double lastTrainingCheck = -1e12;
        double lastCoolingStore = -1e12;
    };
};

} // namespace aerlo::testing
