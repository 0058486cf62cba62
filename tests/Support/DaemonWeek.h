#pragma once

// A simulated week of Temperature mode through the real helper daemon, in virtual time: the daemon object
// runs in this process over the week's Mac (its SMC on the in-process transport, its clock the week's
// uptime), ticks every 2 s and is asked by the app side at every pass, as the app asks it: the target set
// over the link on waking, the control telemetry read back, corrections sent as `CoolingCorrection` JSON. The
// app side runs the real learners (usage learners with the surge recorder, thermal traces), trains by the
// learning cycle's rules while the user is away on mains power (the thermal evaluation with its replay and
// evidence update, the surge model), tallies the randomised periods into the evidence and runs the correction
// cycle at every pass. The figures judge the hold: minutes above target + 1 °C, the worst overshoot, the fan
// energy (level-hours), per day as well, with the evidence level each day ended at. The cycle is the app's
// own `PlusCycle`, given the week's date; the lines it and the evaluations would log are kept in order.
//
//     auto week = DaemonWeek::play({.week = {.heavyJobs = true}, .corrections = Corrections::evidence},
//     folder);

#include "AdaptiveCooling/PlusCycle.h"
#include "AdaptiveCooling/PlusEvidence.h"
#include "AdaptiveCooling/PlusPlanner.h"
#include "AdaptiveCooling/PlusReplay.h"
#include "AdaptiveCooling/ThermalManifest.h"
#include "AdaptiveCooling/ThermalTraces.h"
#include "Helper/HelperDaemon.h"
#include "Sensing/CoolingLearner.h"
#include "Support/SimulatedWeek.h"
#include "Workloads/UsageLearners.h"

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
        Corrections corrections = Corrections::none;
        double authority = 0; // for `fixed`
        bool allowsReduction = false;
    };
    struct Figures {
        double awakeMinutes = 0;
        double minutesAbove = 0; // above target + 1 °C
        double peakOvershoot = 0;
        double fanEnergy = 0; // level-hours
    };
    struct Day {
        Figures figures;
        int level = 0;           // the evidence level at the day's end
        int topLevel = 0;        // the highest level of the day
        int corrections = 0;     // records sent with a non-zero delta
        bool surgeModel = false; // a surge model forecast during the day
    };

    // A line the app would write to its control log (trigger plus): the thermal checks and the corrections.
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
    int plans = 0;
    int appliedPasses = 0; // passes at which the daemon reported a correction applied
    std::vector<int> surgeTrainingDays;
    // What the week leaves to keep: the traces, the last manifest, the cooling models the app's learner
    // built from the week's passes, and the learned activities. The usage learners' own files are saved in
    // the folder, the last surge model in its "surge" folder.
    std::vector<ThermalSample> traces;
    std::optional<ThermalManifest> manifest;
    std::vector<CoolingModel> coolingModels;
    std::vector<WorkloadPredictor::Entry> workloads;

    static DaemonWeek play(const Options& options, const std::filesystem::path& folder) {
        DaemonWeek result;
        Run run(options, folder, result);
        run.week.play([&](const WeekPass& pass) { return run.pass(pass); });
        result.evidence = run.evidence;
        result.traces.assign(run.traces.samples.begin(), run.traces.samples.end());
        result.manifest = run.manifest;
        for (const auto& [source, model] : run.cooling.models()) result.coolingModels.push_back(model);
        for (const auto& [key, entry] : run.learners.predictor().entries) result.workloads.push_back(entry);
        run.learners.saveSamples();
        run.learners.saveSurgeNotes();
        run.learners.savePattern();
        return result;
    }

  private:
    struct Run {
        Run(const Options& options, const std::filesystem::path& folder, DaemonWeek& result)
            : options(options), result(result), week(options.week), smc(week.transport()),
              learners({&week.processes(), folder, [this] { return now; }}), folder(folder),
              daemon(environment()), random(options.week.seed) {
            daemon.setUp();
            daemon.connectionOpened();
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

        template <class M, class... A> typename M::ReplyType call(const M& method, const A&... arguments) {
            return link::decodeReply(
                method, daemon.perform(method.name, link::encodeArguments(method, arguments...)));
        }

        bool pass(const WeekPass& p) {
            const bool woke = !lastNow || p.now.secondsSinceReference - *lastNow > 60;
            if (woke && lastNow) daemon.willSleep();
            uptime = p.uptime;
            now = p.now;
            lastNow = now.secondsSinceReference;
            if (woke) wake(p);
            daemon.tick();

            // The app's refresh pass.
            call(link::getTargetTemperature);
            const auto report = learners.observe(passOf(p));
            const auto telemetry =
                json::tryDecode<ControlTelemetry>(json::parseOrDiscarded(call(link::getControlTelemetry)));
            const auto temperature = readCpu();
            const auto fan = meanFanLevel(smc);
            traces.ingest(temperature
                              ? std::map<TemperatureSource, double>{{TemperatureSource::cpu, *temperature}}
                              : std::map<TemperatureSource, double>{},
                          p.power, fan, telemetry && telemetry->applied, options.target,
                          now.secondsSinceReference, uptime);
            if (telemetry && std::abs(telemetry->appliedDelta) > 0.005) ++result.appliedPasses;
            if (temperature) {
                tally(p, *temperature, fan.value_or(0));
                cooling.ingest({{TemperatureSource::cpu, *temperature}}, fan, p.power, telemetry && telemetry->applied,
                               uptime, now.secondsSinceReference);
            }
            if (options.corrections != Corrections::none) cycle(p, temperature, report, telemetry);
            considerTraining(p, report);
            if (report.surge) today().surgeModel = true;
            return true;
        }

        void wake(const WeekPass& p) {
            if (result.days.size() <= std::size_t(p.day)) result.days.resize(std::size_t(p.day) + 1);
            call(link::setTargetTemperature, options.target, std::int64_t(TemperatureSource::cpu),
                 std::int64_t(0), 1.0);
            lastTally.reset();
        }

        Day& today() { return result.days.back(); }

        std::optional<double> readCpu() {
            if (!sensors) sensors = TemperatureSensors::discover(smc, detectChipFamily(chip()));
            return sensors->read(TemperatureSource::cpu, smc);
        }

        // The hold's figures and the evidence's randomised-period tallies.
        void tally(const WeekPass& p, double temperature, double fan) {
            const double dt = lastTally ? p.uptime - *lastTally : 0;
            lastTally = p.uptime;
            if (dt <= 0) return;
            for (Figures* f : {&result.figures, &today().figures}) {
                f->awakeMinutes += dt / 60;
                if (temperature > options.target + 1) f->minutesAbove += dt / 60;
                f->peakOvershoot = std::max(f->peakOvershoot, temperature - options.target);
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
        void cycle(const WeekPass& p, std::optional<double> temperature, const UsageLearning::Report& report,
                   const std::optional<ControlTelemetry>& telemetry) {
            PlusCycle::Situation situation;
            situation.now = p.now;
            situation.holding = true;
            situation.temperature = temperature;
            situation.anticipates = true;
            situation.source = TemperatureSource::cpu;
            situation.target = options.target;
            situation.restingFan = meanFanLevel(smc).value_or(0);
            situation.forecasts = {.anticipates = true,
                                   .surge = report.surge,
                                   .surging = report.surging,
                                   .pattern = report.pattern,
                                   .patternActive = report.patternLifecycle == PatternLifecycle::active};
            const auto plant = currentPlant();
            if (plant) situation.plant = PlusCycle::Plant{plant->first, plant->second};
            const auto channel = manifest ? manifest->channel(TemperatureSource::cpu) : std::nullopt;
            situation.readiness =
                PlusCycle::readiness({.usesLearnedCooling = true,
                                      .anticipatesWorkloads = true,
                                      .hasPowerTelemetry = true,
                                      .source = TemperatureSource::cpu,
                                      .hasFans = true,
                                      .channel = channel ? std::optional(channel->state) : std::nullopt,
                                      .traceCount = int(traces.samples.size())},
                                     evidence);

            auto step = correction.begin(situation, evidence);
            if (step.gather) {
                const std::size_t from = traces.samples.size() > std::size_t(PlusCycle::traceCount)
                                             ? traces.samples.size() - PlusCycle::traceCount
                                             : 0;
                step =
                    correction.prepare({traces.samples.begin() + std::ptrdiff_t(from), traces.samples.end()},
                                       telemetry, evidence);
                if (step.plan) {
                    if (options.corrections == Corrections::fixed) {
                        step.plan->authority = options.authority;
                        step.plan->allowsReduction = options.allowsReduction;
                    }
                    const auto plan = PlusPlanner::plan(*step.plan);
                    if (plan) ++result.plans;
                    step = correction.finish(plan, evidence);
                }
            }
            if (step.log) result.log.push_back({int(result.days.size()) - 1, now, *step.log});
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

        // The learning cycle's gate: at most once a minute, while the user has been away 300 s on mains
        // power.
        void considerTraining(const WeekPass& p, const UsageLearning::Report& report) {
            if (p.uptime - lastTrainingCheck < 60) return;
            lastTrainingCheck = p.uptime;
            if (p.task != "away" || p.uptime - p.taskStart < 300 || !p.setting.pluggedIn) return;
            const double t = p.now.secondsSinceReference;
            if (traces.samples.size() >= 1080 &&
                (!manifest || t - manifest->evaluated.secondsSinceReference >= 72000))
                evaluateThermal();
            const auto surgeModel = learners.surgeModel();
            const int trainedTotal =
                surgeModel ? surgeModel->report.totalAtTraining.value_or(surgeModel->report.notes) : 0;
            const int total = int(learners.surges().notes.size());
            if (report.surgeNotes >= 100 && report.surgeDays >= 5 && total - trainedTotal >= 20 &&
                (!surgeModel || t - surgeModel->report.trained.secondsSinceReference >= 72000)) {
                try {
                    auto model = SurgeModel::train(learners.surgeNotes(), folder / "surge", total, now);
                    learners.setSurgeModel(std::make_shared<const SurgeModel>(std::move(model)));
                    ++result.surgeTrainings;
                    result.surgeTrainingDays.push_back(p.day);
                } catch (const std::exception&) {
                }
            }
        }

        // The evaluation, then the replay of the evaluated plant (at the authority of the level above) and
        // the evidence update.
        void evaluateThermal() {
            const std::vector<ThermalSample> samples(traces.samples.begin(), traces.samples.end());
            manifest = ThermalManifest::evaluate(samples, {}, manifest, now);
            ++result.evaluations;
            correction.planNow();
            const auto plant = currentPlant();
            std::optional<PlusReplay::Result> replay;
            if (plant)
                replay = PlusReplay::run(samples, plant->first, TemperatureSource::cpu, std::nullopt,
                                         Responsiveness::automatic, PlusPreference::balanced, 60,
                                         PlusEvidence::authorityAt(evidence.level + 1));
            evidence.storeReplay(replay, plant && plant->second,
                                 plant ? std::optional(fingerprint(plant->first)) : std::nullopt, now);
            for (const auto& channel : manifest->channels)
                if (channel.state != ThermalManifest::State::collecting)
                    result.log.push_back({int(result.days.size()) - 1, now, ThermalManifest::checkLine(channel)});
        }

        const Options& options;
        DaemonWeek& result;
        double uptime = 0;
        Date now = SimulatedWeek::monday();
        std::optional<double> lastNow;
        SimulatedWeek week;
        SMC smc;
        UsageLearners learners;
        std::filesystem::path folder;
        HelperDaemon daemon;
        std::mt19937_64 random;
        PlusCycle correction{[this] { return std::bernoulli_distribution(0.5)(random); }};
        std::optional<TemperatureSensors> sensors;
        ThermalTraces traces;
        CoolingLearner cooling;
        std::optional<ThermalManifest> manifest;
        PlusEvidence evidence;
        std::optional<double> lastTally;
        double lastTrainingCheck = -1e12;
    };
};

} // namespace aerlo::testing
