/*
 * Feeds each sensor pass to several learners and answers with a single power forecast. observe is
 * the hub: it refreshes the process sample when due, derives the activity key, passes the power to
 * the activity table, the sample recorder and the surge recorder, and then ranks their forecasts.
 * A clue from the surge recorder goes to the surge model, whose forecast stays in force across
 * passes until it runs out or the jump is over. load replaces the learned state from the folder
 * and the given entries, and reset empties it and removes the folder.
 */
#include "Workloads/UsageLearners.h"

#include "Platform/Calendar.h"
#include "Workloads/LearningFile.h"
#include "Workloads/SurgeModelFiles.h"

#include <algorithm>

namespace aerlo {
namespace {

constexpr double noteHistory = 50;      // s of power the recorder needs before a note
constexpr double recentSpan = 60;       // s
constexpr double secondCores = 0.5;     // a second group counts from this load
constexpr double longestSinceStart = 1800; // s
constexpr double surgeSpan = 900;       // s a surge forecast stands, from the 20-s mark
constexpr double surgeMargin = 0.9;     // of its best baseline a surge model must beat to be shown

} // namespace

// Cuts at the last colon, so "x:y:App" gives "App"; a key without a colon comes back whole.
std::string UsageLearners::appOf(const std::string& activity) {
    const auto colon = activity.rfind(':');
    return colon == std::string::npos ? activity : activity.substr(colon + 1);
}

UsageLearners::UsageLearners(Services services)
    : folder_(services.folder.empty() ? WorkloadModel::directory() : std::move(services.folder)),
      now_(services.now ? std::move(services.now) : Date::now),
      processes_(services.processes != nullptr ? *services.processes : ProcessList::system()) {}

UsageLearning::Report UsageLearners::observe(const Pass& pass) {
    const double uptime = pass.readings.uptime;
    const Date now = pass.readings.now;
    bool sampled = false;
    bool changed = false;
    // The first pass always samples. Between samples busiest_ and activity_ keep their last
    // values, so the learners below still get an activity in every pass.
    if (!lastProcessSample_ || uptime - *lastProcessSample_ >= processSampleInterval) {
        lastProcessSample_ = uptime;
        busiest_ = processes_.sample(uptime);
        std::optional<std::pair<std::string, double>> first;
        if (!busiest_.empty()) first.emplace(busiest_.front().name, busiest_.front().cores);
        auto key = WorkloadPredictor::activityKey(first, pass.frontmost);
        // Must compare before activity_ is overwritten. Losing the key is not a change, but
        // gaining one after having none is.
        changed = key && activity_ != key;
        activity_ = std::move(key);
        sampled = true;
    }

    // Both calls come before features(), so the means and the table forecast it reads already
    // include this pass.
    predictor_.observe(activity_, pass.setting, pass.readings.power, now, uptime);
    recorder_.record(pass.readings.power, now, uptime);
    // The braces fill SurgeRecorder::Tick by position, so the order here has to follow its fields.
    const auto clue = surges_.tick({pass.readings.power, busiest_, pass.frontmost, activity_, pass.setting, uptime,
                                    now.secondsSinceReference, pass.readings.temperatures,
                                    pass.readings.meanFanLevel, pass.readings.fansSetByAerlo, now});
    if (clue && surgeModel_) forecastSurge(*clue, uptime);
    // Runs after forecastSurge, so a forecast made in this very pass is also dropped if no jump is
    // being followed any more.
    if (surge_ && (!surges_.isSurging() || surge_->until < uptime)) surge_.reset();

    Report report;
    // Taken before stepPattern, so whatever that step changes can reach the displayed forecast
    // from the next pass on at the earliest, while reportPattern below already sees it.
    const auto patternForecast = patternOnDisplay(now, pass.patternAllowed, report);
    // Only passes with a fresh process sample may start a note. The check on activity_ is what
    // allows features() to dereference it.
    if (sampled && activity_ && !recorder_.power.empty() && uptime - recorder_.power.front().time >= noteHistory) {
        const auto noted = features(pass);
        if (recorder_.note(noted, changed, uptime)) report.patternChanges += stepPattern(noted, now, pass.patternAllowed);
    }
    reportPattern(report);

    // A surge under way says most, then a pattern prediction on display, then the activity table.
    report.forecast = surge_ ? std::optional(surge_->forecast)
                             : patternForecast ? patternForecast : predictor_.forecast(pass.setting, uptime);
    if (surge_) report.surge = surge_->detail;
    report.forecastByModel = surge_ || patternForecast;
    report.activity = activity_;
    report.activityChanged = changed;
    report.workloads = predictor_.entriesByLastSeen();
    report.workloadSamples = int(recorder_.samples.size());
    report.workloadDays = recorder_.days;
    if (workloadModel_) report.workloadModel = workloadModel_->report;
    report.surgeNotes = int(surges_.notes.size());
    report.surgeDays = surges_.days;
    report.surging = surges_.isSurging();
    return report;
}

// The live prediction is kept on the jump at its first checkpoint, whether or not the model qualifies; the
// forecast is shown only from a model that beats its best baseline.
void UsageLearners::forecastSurge(const SurgeNote& clue, double uptime) {
    const auto forecast = surgeModel_->forecast(clue);
    if (!forecast) return;
    // Comes before the quality check below, so the note can later show how a model did that was
    // not good enough to display.
    if (clue.checkpoint == 20) surges_.recordPrediction(surgeModel_->report.trained, clue.date, forecast->mean15);
    const SurgeModel::Report& report = surgeModel_->report;
    // Negated so that an error that is not a number also ends here. With a best baseline of 10 the
    // model must be below 9.
    if (!(report.modelError < surgeMargin * report.baselineError())) return;
    std::string process;
    if (!clue.startProcesses.empty())
        process = clue.startProcesses.front().name;
    else if (clue.activity && clue.activity->find(':') != std::string::npos)
        process = clue.activity->substr(clue.activity->find(':') + 1);
    // Later clues keep the first deadline. A first forecast at uptime 5000 and the 20-s mark
    // stands until 5900; one made at the 45-s mark, at 5025, gives 5025 + 900 - 25 = 5900 as well.
    const double until = surge_ ? surge_->until : uptime + surgeSpan - (forecast->checkpoint - 20);
    surge_ = SurgeInForce{{forecast->mean15, report.confidence(), process}, *forecast, until};
}

// A forecast in force came from the previous model, so it goes with it. A null model switches
// surge forecasts off.
void UsageLearners::setSurgeModel(std::shared_ptr<const SurgeModel> model) {
    surgeModel_ = std::move(model);
    surge_.reset();
}

// Turns a failed write into false instead of letting the exception out. It does not put the model
// into use; setSurgeModel does that.
bool UsageLearners::storeSurgeModel(const SurgeModel& model) {
    try {
        surgeModelFiles::replace(folder_, model);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Requires activity_ to be set, which observe checks before calling.
WorkloadFeatures UsageLearners::features(const Pass& pass) const {
    const double uptime = pass.readings.uptime;
    const Calendar calendar = Calendar::current();
    WorkloadFeatures f;
    f.activity = *activity_;
    const std::string app = appOf(f.activity);
    // Picks the first group in busiest_ with at least half a core of load that is not the
    // activity's own app.
    const auto second = std::find_if(busiest_.begin(), busiest_.end(), [&](const ProcessSampler::Group& group) {
        return group.cores >= secondCores && group.name != app;
    });
    f.second = second != busiest_.end() ? second->name : "none";
    f.hour = calendar.hour(pass.readings.now);
    f.weekday = calendar.weekday(pass.readings.now);
    f.pluggedIn = pass.setting.pluggedIn ? 1 : 0;
    f.display = pass.setting.externalDisplay ? 1 : 0;
    f.recentPower = recorder_.meanPower(uptime, recentSpan);
    f.sustainedPower = recorder_.meanPower(uptime);
    f.cores = busiest_.empty() ? 0 : busiest_.front().cores;
    // Capped at 1800 s, so a long-running activity looks the same after one hour as after five.
    f.sinceStart = predictor_.current ? std::min(uptime - predictor_.current->since, longestSinceStart) : 0;
    // With no table entry to go by, the power of the last 60 s stands in.
    f.tableForecast = predictor_.expectedPower(pass.setting, activity_).value_or(f.recentPower);
    return f;
}

UsageFacts UsageLearners::facts() const {
    UsageFacts facts;
    for (auto& entry : predictor_.entriesByLastSeen()) {
        // Read before the entry is moved into the list on the next line.
        const double confidence = entry.all.confidence();
        facts.activities.push_back({std::move(entry), confidence});
    }
    facts.samples = int(recorder_.samples.size());
    if (workloadModel_) {
        const auto& report = workloadModel_->report;
        facts.trainedModel = UsageFacts::TrainedModel{report.trained, report.samples, report.modelError,
                                                                     report.baselineError, report.stayError,
                                                                     report.confidence()};
    }
    return facts;
}

// Entries dated too far ahead of the clock are dropped. Returns the number of surge notes
// restored.
int UsageLearners::load(const std::vector<WorkloadPredictor::Entry>& entries) {
    const Date now = now_();
    std::vector<WorkloadPredictor::Entry> past;
    std::copy_if(entries.begin(), entries.end(), std::back_inserter(past), [&](const WorkloadPredictor::Entry& entry) {
        return !learningFile::isDatedTooFarAhead(entry.lastSeen, now);
    });
    predictor_ = WorkloadPredictor::restore(past);
    recorder_ = WorkloadRecorder::restore(WorkloadRecorder::read(folder_, now));
    surges_ = SurgeRecorder::restore(SurgeRecorder::read(folder_, now));
    workloadModel_ = WorkloadModel::load(folder_);
    auto surgeModel = SurgeModel::load(folder_);
    setSurgeModel(surgeModel ? std::make_shared<const SurgeModel>(std::move(*surgeModel)) : nullptr);
    pattern_ = PatternState::load(folder_, now);
    // Needs both the restored samples and the loaded pattern state. If no count is set, the larger
    // of the two known ones is taken: 40 samples now and 55 at training give 55.
    if (!pattern_.meaningfulSeen)
        pattern_.meaningfulSeen = std::max(PatternModel::countMeaningful(recorder_.samples), pattern_.trainedMeaningful);
    latestPattern_.reset();
    return int(surges_.notes.size());
}

// Forgets what was learned but leaves the recorder's power history and the current activity, which
// describe the running session.
void UsageLearners::reset() {
    predictor_ = WorkloadPredictor{};
    recorder_.samples.clear();
    recorder_.pending.clear();
    recorder_.days = 0;
    surges_.reset();
    workloadModel_.reset();
    setSurgeModel(nullptr);
    pattern_ = PatternState{};
    latestPattern_.reset();
    WorkloadModel::removeDirectory(folder_);
}

bool UsageLearners::saveSamples() { return WorkloadRecorder::save(folder_, recorder_.samples); }

bool UsageLearners::saveSurgeNotes() { return SurgeRecorder::save(folder_, surges_.notes); }

} // namespace aerlo
