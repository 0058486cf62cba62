// The surge model in the learning cycle: whether live scores make retraining worth it, the training run's
// surge step, and the live check of the installed model.
#include "Model/FanModel.h"

#include "Workloads/WorkloadModel.h"

#include <memory>

namespace aerlo {
namespace {

constexpr double liveCheckInterval = 600; // s
constexpr int liveJumpsToJudge = 20;
constexpr double improvementMargin = 0.9;

} // namespace

bool FanModel::surgeImproving() const {
    if (!surgeLive_ || !surgeModelReport_) return false;
    if (surgeModelReport_->modelError < improvementMargin * surgeModelReport_->baselineError()) return false;
    if (surgeLive_->count < liveJumpsToJudge) return false;
    return surgeLive_->modelError < improvementMargin * surgeLive_->stayError;
}

QCoro::Task<> FanModel::trainSurge() {
    auto notes = std::make_shared<std::future<std::vector<SurgeNote>>>(reader_->surgeNotes());
    // Built before the await: g++ 12 destroys a lambda made inside an awaited expression twice.
    auto fetched = pendingOn(snapshotWaiter_, [notes] { return notes->get(); });
    auto held = co_await tasks_(std::move(fetched));
    auto training = pendingOn(learningQueue_, [held = std::move(held), total = surgeNoteTotal_,
                                               folder = WorkloadModel::directory()]() -> std::shared_ptr<const SurgeModel> {
        try {
            return std::make_shared<const SurgeModel>(SurgeModel::train(held, folder, total));
        } catch (const std::exception&) {
            return nullptr; // too few notes or a failed write: the installed model stays
        }
    });
    const auto model = co_await tasks_(std::move(training));
    if (!model) co_return;
    setSurgeModelReport(model->report);
    reader_->setSurgeModel(model);
}

QCoro::Task<> FanModel::checkSurgeLive() {
    const Date now = Date::now();
    const double elapsed = now.secondsSince(lastSurgeLiveCheck);
    // A wall clock set back counts as elapsed.
    if (!surgeModelReport_ || (elapsed < liveCheckInterval && elapsed >= 0)) co_return;
    lastSurgeLiveCheck = now;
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
