// The learning cycle's usage-pattern part: training the pattern model in the background when the pattern
// state says it is due (or the user asks), and handing the result to the reader, whose pattern state decides by
// its lifecycle whether to install it.
#include "Model/FanModel.h"

#include "AdaptiveCooling/PlusReplay.h"
#include "Model/ControlLog.h"
#include "Workloads/PatternMinimum.h"
#include "Workloads/PatternModel.h"

#include <fmt/format.h>

namespace aerlo {
namespace {

// "Pattern Model trained (new evidence): skill 34% vs app, precision 71%, recall 52%, passed Gate P"
std::string trainedText(const std::optional<std::string>& reason, const PatternModel::Report& r) {
    return fmt::format("Pattern Model trained ({}): skill {:.0f}% vs {}, precision {:.0f}%, recall {:.0f}%, {}",
                       reason.value_or("asked"), r.skill * 100, r.baseline, r.precision * 100, r.recall * 100,
                       r.qualifies() ? "passed Gate P" : "observe only");
}

} // namespace

void FanModel::applyPatternSnapshot(const SensorReader::Snapshot& snapshot) {
    setPatternForecast(snapshot.pattern);
    setPatternLifecycle(snapshot.patternLifecycle);
    setPatternReport(snapshot.patternReport);
    if (snapshot.patternLive)
        setPatternLive(PatternLive{snapshot.patternLive->model, snapshot.patternLive->baseline, snapshot.patternLive->count});
    else
        setPatternLive(std::nullopt);
    setPatternFailures(snapshot.patternFailures);
    // The model's predictions may be acted on while anticipation is on and no benchmark decides the switches.
    reader_->setPatternAllowed(effectiveFeatureSetting(FeatureSwitch::anticipatesWorkloads) && !benchmarkSetup);
}

QCoro::Task<> FanModel::trainPatterns(bool force) {
    const int resets = usageResets;
    auto material = std::make_shared<std::future<UsageLearning::PatternTraining>>(reader_->patternTraining());
    // Built before the await: g++ 12 destroys a lambda made inside an awaited expression twice.
    auto fetched = pendingOn(snapshotWaiter_, [material] { return material->get(); });
    auto training = co_await tasks_(std::move(fetched));
    if ((!force && !training.reason) || training.samples.empty() || resets != usageResets) co_return;

    // While the examples cannot meet the trainer's minimum no attempt is made, nor recorded: a recorded one
    // spends the first training on the first sample, and the retries then wait for hundreds of new episodes.
    const Date now = Date::now();
    auto made = pendingOn(learningQueue_, [training, now] {
        return PatternModel::makeExamples(training.samples, training.notes, now);
    });
    auto madeExamples = co_await tasks_(std::move(made));
    const auto examples = std::make_shared<const std::vector<PatternExample>>(std::move(madeExamples));
    if (!enoughToTrainPatterns(*examples) || resets != usageResets) co_return;

    reader_->markPatternTraining();
    setPatternLifecycle(PatternLifecycle::training);
    std::vector<ThermalSample> samples;
    if (currentPlant()) { // without a plant there is nothing to replay them on
        auto traces = std::make_shared<std::future<std::vector<ThermalSample>>>(reader_->traces());
        auto fetchedTraces = pendingOn(snapshotWaiter_, [traces] { return traces->get(); });
        samples = co_await tasks_(std::move(fetchedTraces));
    }

    // The thermal check replays the standard control over the traces with and without the model's forecasts,
    // in the context gathered here; with no plant to replay it reports no benefit over no origins.
    PatternModel::ThermalCheck thermal = [](const PatternModel&, const std::vector<PatternExample>&) {
        return std::pair{0.0, 0};
    };
    if (const auto plant = currentPlant()) {
        const auto range = overallEstimate_ ? overallEstimate_->powerRange : std::nullopt;
        thermal = [samples = std::move(samples), plant = plant->plant, source = temperatureSource_,
                   cooling = learnedCoolingSummary(), responsiveness = holdFor(0).responsiveness,
                   preference = plusPreference_, range](const PatternModel& model, const std::vector<PatternExample>& examples) {
            const auto [used, benefit] = PlusReplay::forecastBenefit(model, examples, samples, plant, source, cooling,
                                                                     responsiveness, preference, range);
            return std::pair{benefit, used};
        };
    }
    auto trained = pendingOn(learningQueue_, [examples, incumbent = training.model, thermal = std::move(thermal),
                                              now]() -> std::optional<PatternModel> {
        try {
            return PatternModel::train(*examples, incumbent, thermal, now);
        } catch (const PatternModel::NotEnough&) {
            return std::nullopt;
        }
    });
    const auto model = co_await tasks_(std::move(trained));
    // The reset cleared the reader's training mark; what was learned from the erased samples is dropped.
    if (resets != usageResets) co_return;
    reader_->installPatternModel(model, std::move(training.samples));
    if (model) ControlLog::record(defaults_, trainedText(training.reason, model->report), ControlTrigger::plus);
}

} // namespace aerlo
