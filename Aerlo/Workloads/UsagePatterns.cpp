// The usage-pattern part of the learners' pass: the lifecycle and the prediction log kept up with each new
// workload sample, the prediction on display while it is worth acting on, and training handed in and out.
#include "Workloads/UsageLearners.h"

#include <algorithm>

namespace aerlo {
namespace {

constexpr double afterJump = 900;      // s in which a moment still at high power belongs to the jump
constexpr double highPower = 20;       // W
constexpr double displayAfterLead = 60; // s a prediction stays on display past its lead
// A lifecycle change weighs as much as ten recorded predictions in the total that stepPattern
// returns.
constexpr int lifecycleChangeWeight = 10;

} // namespace

// Settles earlier predictions against the jumps known so far before making a new one. The returned
// weight is 0 or 10 when no prediction is made, and 1 or 11 when one is recorded.
int UsageLearners::stepPattern(const WorkloadFeatures& features, Date now, bool allowed) {
    pattern_.noteActivity(features.activity, now, features.hour);
    const auto jumps = surges_.jumpDates();
    pattern_.resolvePredictions(surges_.notes, jumps, now);

    int changes = 0;
    const PatternLifecycle before = pattern_.lifecycle;
    pattern_.updateLifecycle();
    // Permission is applied on top of what updateLifecycle decided, so active does not stand
    // without it and qualified becomes active once it is given. `before` was read ahead of both
    // steps, so two moves that cancel out count as no change.
    if (pattern_.lifecycle == PatternLifecycle::active && !allowed) pattern_.lifecycle = PatternLifecycle::qualified;
    else if (pattern_.lifecycle == PatternLifecycle::qualified && allowed) pattern_.lifecycle = PatternLifecycle::active;
    if (pattern_.lifecycle != before) changes += lifecycleChangeWeight;

    // Cleared ahead of the early return, so a prediction from an earlier sample does not stay on
    // display through a jump.
    latestPattern_.reset();
    // At 600 s after the last jump, 25 W of recent power still belongs to it, while 15 W does not.
    const bool insideJump = !jumps.empty() && now.secondsSince(jumps.back()) < afterJump &&
                            features.recentPower >= highPower;
    if (surges_.isSurging() || insideJump || !pattern_.model) return changes;

    const PatternModel& model = *pattern_.model;
    const auto vector = PatternModel::featureVector(features, now, jumps);
    // An activity missing from the trained counts is forecast with a count of 0.
    const auto support = pattern_.trainedCounts.find(features.activity);
    const auto forecast = model.forecast(vector, features.activity,
                                         support != pattern_.trainedCounts.end() ? support->second : 0);
    PatternState::Prediction p;
    p.date = now;
    p.probability = forecast.probability;
    p.baseline = model.baseline(vector, features.activity);
    p.alert = forecast.alert;
    p.lead = forecast.lead;
    p.power = forecast.power;
    p.support = forecast.support;
    p.activity = features.activity;
    p.model = model.report.trained;
    pattern_.record(std::move(p));
    // Kept whether or not it alerts; patternOnDisplay tests the alert and counts the lead down
    // from the time stored here.
    latestPattern_.emplace(forecast, now);
    return changes + 1;
}

std::optional<WorkloadForecast> UsageLearners::patternOnDisplay(Date now, bool allowed, Report& report) {
    if (pattern_.lifecycle != PatternLifecycle::active || !allowed || !latestPattern_ ||
        !latestPattern_->first.alert || surges_.isSurging())
        return std::nullopt;
    const auto& [forecast, at] = *latestPattern_;
    const double elapsed = now.secondsSince(at);
    // With a lead of 300 s the prediction lasts until 360 s after it was made; at 330 s the lead
    // shown is 0.
    if (!(elapsed < forecast.lead + displayAfterLead)) {
        latestPattern_.reset();
        return std::nullopt;
    }
    report.pattern = forecast;
    // Only the report's copy is shortened: each call subtracts the full elapsed time, so the
    // stored lead must stay whole.
    report.pattern->lead = std::max(forecast.lead - elapsed, 0.0);
    return WorkloadForecast{forecast.power, std::clamp(forecast.probability, 0.0, 1.0), appOf(forecast.activity)};
}

void UsageLearners::reportPattern(Report& report) const {
    report.patternLifecycle = pattern_.lifecycle;
    if (pattern_.model) report.patternReport = pattern_.model->report;
    report.patternLive = pattern_.recentScores(200);
    report.patternFailures = pattern_.failures;
}

UsageLearning::PatternTraining UsageLearners::patternTraining() const {
    return {recorder_.samples, surges_.notes, pattern_.retrainReason(recorder_.samples, now_()), pattern_.model};
}

void UsageLearners::installPatternModel(std::optional<PatternModel> model, const std::vector<WorkloadSample>& samples) {
    pattern_.adopt(std::move(model), samples, now_());
}

bool UsageLearners::savePattern() { return pattern_.save(folder_); }

} // namespace aerlo
