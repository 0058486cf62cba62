// The fan-health summary the language model writes for the Fan Health page.

#include "Health/FanHealthNarrator.h"
#include "Model/FanModel.h"
#include "Sensing/ProfileGeneration.h"

namespace aerlo {

// The report is remembered before the availability check, so an unchanged report is not tried
// again, even if the model was unavailable the first time.
QCoro::Task<> FanModel::narrateFanHealth() {
    const FanHealthReport report = fanHealth_;
    if (narratedReport_ == report) co_return;
    narratedReport_ = report;
    setFanHealthSummary(std::nullopt);
    if (report.status == FanHealthReport::Status::unknown || !languageModel_->isAvailable()) co_return;
    const ModelLanguage language = modelLanguage(*languageModel_, localization_);
    auto writing = pendingOn(narrationQueue_, [model = languageModel_, report, language] {
        return FanHealthNarrator::narrate(report, *model, language.name, language.supported);
    });
    const auto summary = co_await tasks_(std::move(writing));
    // The report may have changed during the writing; a summary of the old one is then dropped.
    if (fanHealth_ == report) setFanHealthSummary(summary);
}

} // namespace aerlo
