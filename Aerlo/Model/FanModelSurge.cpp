// The surge model in the learning cycle: whether live scores make retraining worth it, the training run's
// surge step with its back-off after a failure, and the live check of the installed model.
#include "Model/FanModel.h"

#include "Platform/Uuid.h"
#include "Workloads/WorkloadModel.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace aerlo {
namespace {

constexpr int liveJumpsToJudge = 20;
constexpr double improvementMargin = 0.9;
// After a failed training the gate waits 10 min, doubling with each failure in a row up to the 20 h between
// regular trainings, so a Mac left idle does not retrain every minute on notes that cannot make a model.
constexpr double firstRetryDelay = 600;
constexpr double longestRetryDelay = 72000;

} // namespace

bool FanModel::surgeImproving() const {
    if (!surgeLive_ || !surgeModelReport_) return false;
    if (surgeModelReport_->modelError < improvementMargin * surgeModelReport_->baselineError()) return false;
    if (surgeLive_->count < liveJumpsToJudge) return false;
    return surgeLive_->modelError < improvementMargin * surgeLive_->stayError;
}

bool FanModel::surgeRetryWaiting() const { return surgeRetryAt && uptime_() < *surgeRetryAt; }

QCoro::Task<> FanModel::trainSurge() {
    const int resets = usageResets;
    auto notes = std::make_shared<std::future<std::vector<SurgeNote>>>(reader_->surgeNotes());
    // Built before the await: g++ 12 destroys a lambda made inside an awaited expression twice.
    auto fetched = pendingOn(snapshotWaiter_, [notes] { return notes->get(); });
    auto held = co_await tasks_(std::move(fetched));
    // Trained into a folder of its own: the Workloads folder is the reader's, which writes the files there in
    // order with its resets.
    const auto scratch = std::filesystem::temp_directory_path() / ("aerlo-surge-" + Uuid::random().text());
    auto training = pendingOn(learningQueue_, [held = std::move(held), total = surgeNoteTotal_,
                                               scratch]() -> std::shared_ptr<const SurgeModel> {
        std::shared_ptr<const SurgeModel> model;
        try {
            model = std::make_shared<const SurgeModel>(SurgeModel::train(held, scratch, total));
        } catch (const std::exception&) {
            // too few finished notes or a failed write: the installed model stays
        }
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
        return model;
    });
    const auto model = co_await tasks_(std::move(training));
    if (resets != usageResets) co_return; // trained on notes the user has since erased
    bool installed = false;
    if (model) {
        auto stored = std::make_shared<std::future<bool>>(reader_->installSurgeModel(model));
        auto waited = pendingOn(snapshotWaiter_, [stored] { return stored->get(); });
        installed = co_await tasks_(std::move(waited));
    }
    if (!installed) {
        ++surgeFailures;
        surgeRetryAt = uptime_() + std::min(longestRetryDelay, firstRetryDelay * std::pow(2.0, surgeFailures - 1));
        co_return;
    }
    surgeFailures = 0;
    surgeRetryAt.reset();
    if (resets == usageResets) setSurgeModelReport(model->report);
}

QCoro::Task<> FanModel::checkSurgeLive() {
    if (!surgeModelReport_ || !surgeLiveCheck.pass(uptime_())) co_return;
    const Date trained = surgeModelReport_->trained;
    auto notes = std::make_shared<std::future<std::vector<SurgeNote>>>(reader_->surgeNotes());
    auto scored = pendingOn(snapshotWaiter_, [notes, trained]() -> std::optional<SurgeLive> {
        const auto live = SurgeModel::liveScore(notes->get(), trained);
        if (!live) return std::nullopt;
        return SurgeLive{live->count, live->modelError, live->stayError};
    });
    setSurgeLive(co_await tasks_(std::move(scored)));
}

} // namespace aerlo
