// Which one live activity is on screen after each pass, and what it says: a running calibration or health check
// first, then a running Thermal Benchmark, then Temperature-mode cooling (an episode or the kept-on standby).
#include "Model/FanModel.h"

#include "Model/BenchmarkTexts.h"
#include "Model/SourceTitles.h"

#include <cmath>

namespace aerlo {

namespace {

using Kind = AerloActivityAttributes::Kind;
using ContentState = AerloActivityAttributes::ContentState;

ContentState failedContent(const std::string& headline, std::optional<std::string> note) {
    return ContentState{.phase = ContentState::Phase::failed, .headline = headline, .note = std::move(note)};
}

} // namespace

// The branches stand in order of precedence. A running calibration and then an existing benchmark
// each update their card and return, so the cooling card is reached only when neither holds the
// screen. A calibration that has finished or failed does not return: the same pass goes on to the
// benchmark and cooling branches.
void FanModel::refreshLiveActivity() {
    using namespace liveActivity;
    auto temperature = currentTemperature();
    // A NaN or infinite reading counts as no reading, for the episode tracker as well as for the
    // card.
    if (temperature && !std::isfinite(*temperature)) temperature.reset();
    const Date now = Date::now();
    const bool coolingApplies = isHoldingTemperature_ && !isCalibrating_ && !benchmark_;
    // Both trackers are fed before any early return, so they follow every pass even while a
    // calibration or benchmark card is shown. Without a target the episode is told that cooling
    // does not apply.
    coolingEpisode.update(temperature, coolingApplies ? std::optional(targetTemperature_) : std::nullopt,
                          temperatureUnit_);
    // Taken from the saved choice, not from isHoldingTemperature_, so the standby does not depend
    // on whether the helper holds at this moment.
    const bool temperatureModeSaved = saved.holdsTemperature && !holdsNoise_;
    coolingStandby.update(keepsCoolingStandby_, temperatureModeSaved);
    auto& centre = *liveActivities_;

    const auto& calibrator = *calibrator_;
    const auto phase = calibrator.phase().kind;
    const bool healthCheck = calibrationPurpose == CalibrationRecord::Purpose::healthCheck;
    if (phase == CalibrationPhase::running && calibrator.startedAt()) {
        const std::string id = "calibration-" + dateText(*calibrator.startedAt());
        // The start time makes the id, so a second calibration differs from the first and clears
        // the ended flag. With the flag left set, its result would never be shown.
        if (calibrationActivityID != id) {
            calibrationActivityID = id;
            calibrationActivityEnded = false;
        }
        centre.update(id, healthCheck ? Kind::healthCheck : Kind::calibration,
                      healthCheck ? localized(QT_TRANSLATE_NOOP("LiveActivity", "Fan Health Check"))
                                  : localized(QT_TRANSLATE_NOOP("LiveActivity", "Noise Calibration")),
                      healthCheck ? healthCheckContent(calibrator, fans_, now)
                                  : calibrationContent(calibrator, fans_, now),
                      now);
        return;
    }
    if (calibrationActivityID) {
        // The id is kept through the finished and failed phases and dropped only at idle, which is
        // what lets the final content be given once.
        if (phase == CalibrationPhase::idle) {
            calibrationActivityID.reset();
            // A card already given its final content goes at once; an unfinished one ends.
            if (calibrationActivityEnded) centre.endFinished();
            else centre.end();
            calibrationActivityEnded = false;
        } else if (phase == CalibrationPhase::finished) {
            // The phase can stay finished for many passes; the flag lets only the first one with a
            // result send the final content.
            if (calibrator.result() && !calibrationActivityEnded) {
                calibrationActivityEnded = true;
                centre.finish(calibrationResultContent(*calibrator.result(), calibrationPurpose, calibrationRecords_));
            }
        } else if (phase == CalibrationPhase::failed && !calibrationActivityEnded) {
            calibrationActivityEnded = true;
            // The calibrator's own message stays in the app.
            centre.finish(
                failedContent(localized(QT_TRANSLATE_NOOP("LiveActivity", "Couldn't finish")),
                              localized(QT_TRANSLATE_NOOP("LiveActivity", "Open Aerlo for details."))));
        }
    }

    if (benchmark_) {
        centre.update("benchmark-" + dateText(benchmark_->started()), Kind::benchmark,
                      localized(QT_TRANSLATE_NOOP("LiveActivity", "Thermal Benchmark")),
                      benchmarkContent(*benchmark_, temperatureUnit_), now);
        return;
    }

    // The standby's id wins over the episode's, so an episode that starts or ends during standby
    // changes the content but neither the card's id nor its title.
    const auto coolingID = coolingStandby.id ? coolingStandby.id : coolingEpisode.id;
    if (coolingID && temperature) {
        const std::string title = coolingStandby.id
                                      ? localized(QT_TRANSLATE_NOOP("LiveActivity", "Temperature Mode"))
                                      : localized(QT_TRANSLATE_NOOP("LiveActivity", "Cooling Down"));
        centre.update("cooling-" + coolingID->text(), Kind::cooling, title,
                      coolingContent(sourceTitle(temperatureSource_).toStdString(), recentTemperatures(),
                                     temperatureUnit_,
                                     fans_.empty() ? std::nullopt : std::optional(meanFanLevel(fans_)), !coolingEpisode.id, *temperature, targetTemperature_),
                      now);
        return;
    }

    if (!centre.currentID()) return;
    // The standby with no reading for now: its card waits as it is until a reading returns.
    if (coolingStandby.id && temperatureModeSaved) return;
    // Without a standby, a missing reading ends the cooling card at once, even in the middle of an
    // episode.
    centre.end();
}

// A verdict is looked at first, so it gives a result card whatever the stop reason says. Without
// one, a stop by the user ends the card, and any other end leaves an interrupted card, with a note
// only when a reason exists.
void FanModel::finishBenchmarkActivity(const ThermalBenchmarkRunner& runner) {
    if (const auto verdict = runner.verdict()) {
        liveActivities_->finish(liveActivity::benchmarkResultContent(*verdict, runner, temperatureUnit_));
    } else if (runner.stopReason() == ThermalBenchmarkRunner::stopped) {
        liveActivities_->end(); // the user stopped it: no final card
    } else {
        std::optional<std::string> note;
        if (runner.stopReason()) note = benchmarkTexts::stopReasonText(*runner.stopReason()).toStdString();
        liveActivities_->finish(failedContent(
            liveActivity::localized(QT_TRANSLATE_NOOP("LiveActivity", "Benchmark interrupted")), note));
    }
}

} // namespace aerlo
