/*
 * Carries requests from other threads onto one serial queue, where the sampling passes, the
 * learners and their files are used without further locks. Results come back through futures or a
 * callback. The steering flags are the exception: they are set under a mutex and copied at the
 * start of a pass. Beside the learners it keeps counts of what was added and what was saved, which
 * decide when a file is written and how the lifetime total of surge notes grows.
 */
#include "Sensing/SensorReader.h"

#include "Platform/UserDefaults.h"
#include "Sensing/SMC.h"

#include <algorithm>

namespace aerlo {
namespace {

// How much must change before an unforced save writes a learning file.
constexpr int patternChangesToSave = 10;
constexpr int traceRecordsToSave = 60;
constexpr int surgeNotesToSave = 3;
constexpr int workloadSamplesToSave = 20;

// With 100 saved and a threshold of 60, a count of 150 is written only by a forced save, and 160
// by either. Nothing new means no write, forced or not.
bool dueForSave(int count, int saved, int threshold, bool sync) {
    return count > saved && (sync || count - saved >= threshold);
}

} // namespace

SensorReader::SensorReader() : SensorReader(Services{}) {}

// The transport and the defaults are kept as references, so whatever the caller passes must
// outlive the reader.
SensorReader::SensorReader(Services services)
    : transport_(services.transport != nullptr ? *services.transport : SmcTransport::system()),
      defaults_(services.defaults != nullptr ? *services.defaults : UserDefaults::standard()),
      chipFamily_(services.chipFamily ? std::move(services.chipFamily)
                                      : [] { return detectChipFamily(HardwareInfo::current().chip); }),
      loadTicks_(services.loadTicks ? std::move(services.loadTicks) : HostInfo::cpuLoadTicks),
      uptime_(services.uptime ? std::move(services.uptime) : aerlo::uptime),
      now_(services.now ? std::move(services.now) : Date::now),
      usage_(services.usage ? std::move(services.usage) : std::make_shared<UsageLearning>()),
      traces_(services.traces ? std::move(services.traces) : std::make_shared<TraceLearning>()) {}

// Defined here because destroying the `unique_ptr<SMC>` needs the complete type, which the header
// only declares.
SensorReader::~SensorReader() = default;

std::future<SensorReader::Snapshot> SensorReader::snapshot(std::optional<std::string> frontmost,
                                                           std::optional<WorkloadSetting> setting,
                                                           bool profileSensors) {
    // The arguments move into the job, which may run after the caller has returned. Waiting for
    // this future from a job on the same queue would block forever.
    return queue_.async([this, frontmost = std::move(frontmost), setting, profileSensors] {
        return pass(frontmost, setting, profileSensors);
    });
}

void SensorReader::snapshot(std::optional<std::string> frontmost, std::optional<WorkloadSetting> setting,
                            bool profileSensors, std::function<void(Snapshot)> done) {
    // `done` is called within the job, so work queued behind it waits until it returns. It is
    // called unconditionally and must not be empty.
    queue_.submit([this, frontmost = std::move(frontmost), setting, profileSensors, done = std::move(done)] {
        done(pass(frontmost, setting, profileSensors));
    });
}

// A pass copies all flags once as it starts, so a change during a pass counts from the next one.
// Each setter locks on its own, so a pass may start between two of them and see only the first
// change.
void SensorReader::setFansSetByAerlo(bool value) {
    std::lock_guard lock(steeringMutex_);
    steering_.fansSetByAerlo = value;
}

void SensorReader::setPatternAllowed(bool value) {
    std::lock_guard lock(steeringMutex_);
    steering_.patternAllowed = value;
}

void SensorReader::setBenchmarkActive(bool value) {
    std::lock_guard lock(steeringMutex_);
    steering_.benchmarkActive = value;
}

// An empty value means no target is in force.
void SensorReader::setHoldTarget(std::optional<double> celsius) {
    std::lock_guard lock(steeringMutex_);
    steering_.holdTarget = celsius;
}

void SensorReader::setThermalProfile(ThermalProfile profile) {
    queue_.submit([this, profile = std::move(profile)] {
        estimator_.setProfile(profile.normalized());
        // A profile without cooling models hands over an empty list rather than skipping the call.
        learner_.adopt(profile.cooling.value_or(std::vector<CoolingModel>{}));
    });
}

void SensorReader::loadLearning(std::vector<WorkloadPredictor::Entry> entries) {
    queue_.submit([this, entries = std::move(entries)] {
        const int restoredNotes = usage_->load(entries);
        savedSampleCount_ = 0;
        savedSurgeCount_ = 0;
        const long long storedTotal = defaults_.integer(std::string(surgeNotesTotalKey)).value_or(0);
        // The larger number wins: 40 stored and 25 notes restored give 40, and with nothing stored
        // the 25 restored notes are the total.
        surgeTotal_ = int(std::max<long long>(storedTotal, restoredNotes));
        // A pass adds to the total only what `addedSurgeNotes` reports beyond this count.
        countedSurgeAdds_ = 0;
    });
}

// Both ways go through the queue, so the save includes what passes submitted before it have
// learned.
void SensorReader::saveLearning(bool sync) {
    if (sync)
        queue_.sync([this] { writeLearning(true); });
    else
        queue_.submit([this] { writeLearning(false); });
}

// A saved count moves only when its write succeeded, so a file that could not be written is tried again at
// the next save instead of waiting for as many new changes as the threshold asks.
void SensorReader::writeLearning(bool sync) {
    // This count holds only the changes since the last write, so it is compared with 0 and
    // cleared; the others are running counts compared with what was saved. The save stands after
    // `&&`, so it is tried only when due.
    if (dueForSave(patternChanges_, 0, patternChangesToSave, sync) && usage_->savePattern()) patternChanges_ = 0;
    if (const int added = traces_->added();
        dueForSave(added, savedTraceCount_, traceRecordsToSave, sync) && traces_->save())
        savedTraceCount_ = added;
    // Written at every save, since it is a single setting and not a learning file.
    defaults_.set(std::string(surgeNotesTotalKey), surgeTotal_);
    if (const int added = usage_->addedSurgeNotes();
        dueForSave(added, savedSurgeCount_, surgeNotesToSave, sync) && usage_->saveSurgeNotes())
        savedSurgeCount_ = added;
    if (const int added = usage_->addedSamples();
        dueForSave(added, savedSampleCount_, workloadSamplesToSave, sync) && usage_->saveSamples())
        savedSampleCount_ = added;
}

std::future<std::vector<ThermalSample>> SensorReader::recentTraces(int count) {
    // A negative count is treated as 0.
    return queue_.async([this, count] { return traces_->recent(std::max(count, 0)); });
}

std::future<std::vector<ThermalSample>> SensorReader::traces() {
    return queue_.async([this] { return traces_->all(); });
}

// Runs between passes, so the sensors, models and forecasts in the report belong to the same
// moment. A discovery made here is not stored in `sensors_`; the passes still wait for their own.
std::future<std::optional<std::string>> SensorReader::diagnosticReport(bool anticipates,
                                                                       std::vector<SensorReport::LogEntry> controlLog) {
    return queue_.async([this, anticipates, controlLog = std::move(controlLog)]() -> std::optional<std::string> {
        if (!smc_) return std::nullopt;
        // Before the first discovery, one made for the report alone.
        const TemperatureSensors sensors = sensors_ ? *sensors_ : TemperatureSensors::discover(*smc_, chipFamily_());
        std::vector<CoolingModel> cooling;
        for (const auto& [source, model] : learner_.models()) cooling.push_back(model);
        auto learning = SensorReport::learningSection(anticipates, cooling, usage_->facts());
        // Has to be filled in before `learning` is moved into the report below.
        learning.recentForecasts = forecastLog_.records();
        auto report = SensorReport::build(*smc_, sensors, estimator_.profile(), estimator_.latest(),
                                          std::move(learning), HardwareInfo::current());
        report.controlLog = controlLog;
        try {
            return SensorReport::encoded(report);
        } catch (const json::EncodingError&) {
            return std::nullopt;
        }
    });
}

void SensorReader::resetUsage() {
    queue_.submit([this] {
        usage_->reset();
        forecastLog_.clear();
        patternTraining_ = false;
        patternChanges_ = 0;
        // If the learners had added 12 notes before the reset, the count below becomes 12, and the
        // next note, their 13th, makes the total 1.
        surgeTotal_ = 0;
        // The learners count their notes on across a reset: what they added before it is counted already.
        countedSurgeAdds_ = usage_->addedSurgeNotes();
        // The next save writes the key again, with the total counted since the reset.
        defaults_.remove(std::string(surgeNotesTotalKey));
    });
}

std::future<std::vector<SurgeNote>> SensorReader::surgeNotes() {
    return queue_.async([this] { return usage_->surgeNotes(); });
}

void SensorReader::setSurgeModel(std::shared_ptr<const SurgeModel> model) {
    queue_.submit([this, model = std::move(model)]() mutable { usage_->setSurgeModel(std::move(model)); });
}

std::future<bool> SensorReader::installSurgeModel(std::shared_ptr<const SurgeModel> model) {
    return queue_.async([this, model = std::move(model)]() mutable {
        // Stored before it is put in use, so a failed write leaves the model in force untouched. A
        // null model is refused without writing.
        if (!model || !usage_->storeSurgeModel(*model)) return false;
        usage_->setSurgeModel(std::move(model));
        return true;
    });
}

std::future<UsageLearning::PatternTraining> SensorReader::patternTraining() {
    return queue_.async([this] { return usage_->patternTraining(); });
}

void SensorReader::markPatternTraining() {
    // Stays set until `installPatternModel` or `resetUsage` clears it, so a training that ends
    // without a model must be reported too, with an empty `model`.
    queue_.submit([this] { patternTraining_ = true; });
}

void SensorReader::installPatternModel(std::optional<PatternModel> model, std::vector<WorkloadSample> samples) {
    queue_.submit([this, model = std::move(model), samples = std::move(samples)]() mutable {
        usage_->installPatternModel(std::move(model), samples);
        patternTraining_ = false;
        usage_->savePattern();
        // The changes counted so far are covered by the save just asked for, so the threshold
        // starts afresh.
        patternChanges_ = 0;
    });
}

void SensorReader::resetThermal() {
    queue_.submit([this] {
        learner_.reset();
        traces_->reset();
        // `dueForSave` is false until the count exceeds the saved one; a leftover 120 would hold
        // back the first 120 records of a count that starts again at zero.
        savedTraceCount_ = 0;
    });
}

} // namespace aerlo
