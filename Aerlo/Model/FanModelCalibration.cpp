// The model as the noise calibration's host, and the calibration records behind the active calibration.
#include "Model/FanModel.h"

#include "Model/FailureTexts.h"
#include "Noise/CalibrationHistory.h"

#include <algorithm>

namespace aerlo {

// Feeds a calibration run with fan readings, drives the fans for it and turns its result into the
// active noise calibration. A run starts by handing the fans to Auto and raising the calibrating
// flag, which stops setAllFans and setNoiseTarget from sending; ending it lowers the flag and
// restores the saved control. Results are kept as records, and the active calibration is combined
// from those still marked inCurve.
std::vector<CalibrationHost::FanSpeed> FanModel::calibrationFans() {
    std::vector<FanSpeed> speeds;
    for (const auto& fan : fans_) speeds.push_back({fan.actual, fan.minimum, fan.maximum});
    return speeds;
}

QCoro::Task<> FanModel::refreshFans() { co_await refresh(); }

bool FanModel::canDriveFans() { return helperStatus_ == HelperStatus::ready; }

QCoro::Task<> FanModel::beginCalibration() {
    ControlLog::record(defaults_, "Calibration started, fans to Auto", ControlTrigger::calibration);
    // Raised before the await, so a noise or all-fans change made while the helper is answering is
    // not sent. A refusal lowers it again before the throw.
    setIsCalibrating(true);
    if (const auto refused = co_await tasks_(helper().setAllAuto())) {
        setIsCalibrating(false);
        throw NoiseFailure(*failureTexts::shown(refused));
    }
    setIsHoldingTemperature(false); // the helper holds no target any more
}

QCoro::Task<std::optional<std::string>> FanModel::driveFansForCalibration(double fraction) {
    // A fraction of 0.5 on a fan running from 1200 to 6000 asks for 3600, and 1.4 counts as 1. The
    // first refusal ends the loop, leaving earlier fans at their new speed.
    const double share = std::clamp(fraction, 0.0, 1.0);
    const auto fans = fans_; // a refresh may replace the list while a call waits
    for (const auto& fan : fans)
        if (auto refused = co_await tasks_(helper().setFan(fan.id, fan.minimum + share * (fan.maximum - fan.minimum))))
            co_return failureTexts::shown(refused);
    co_return std::nullopt;
}

QCoro::Task<std::optional<std::string>> FanModel::releaseFansForCalibration() {
    co_return failureTexts::shown(co_await tasks_(helper().setAllAuto()));
}

QCoro::Task<> FanModel::endCalibration() {
    // False when beginCalibration was refused; then only the refresh is left to do.
    if (isCalibrating_) {
        ControlLog::record(defaults_, "Calibration ended, fans back to their setting", ControlTrigger::calibration);
        co_await tasks_(helper().setAllAuto());
        // Lowered before the restore, because setNoiseTarget returns without sending while the
        // flag is up.
        setIsCalibrating(false);
        withTrigger(ControlTrigger::restore, [this] { restoreSavedControl(); });
    }
    co_await refresh();
}

void FanModel::saveCalibrationResult() {
    const auto result = calibrator_->result();
    if (!result) return;
    addCalibrationRecord(*result);
    calibrator_->reset();
    setCalibrationSheet(std::nullopt);
    // Noise mode holds its level on the new curve.
    if (holdsNoise_) withTrigger(ControlTrigger::calibration, [this] { setNoiseTarget(noiseTarget_); });
}

void FanModel::discardCalibration() {
    if (calibrator_->phase().kind == CalibrationPhase::running && calibrator_->hasTask()) calibrator_->cancel();
    calibrator_->reset();
    setCalibrationSheet(std::nullopt);
}

void FanModel::addCalibrationRecord(const NoiseCalibration& calibration) {
    auto records = calibrationRecords_;
    // A full calibration takes every earlier record out of the curve; any other purpose removes
    // just those not comparable to the new one.
    for (auto& record : records)
        if (calibrationPurpose == CalibrationRecord::Purpose::calibration || !record.calibration.isComparableTo(calibration))
            record.inCurve = false;
    records.push_back({Uuid::random(), calibrationPurpose, calibration, true});
    setCalibrationRecords(records);
    rebuildNoiseCalibration();
}

void FanModel::rebuildNoiseCalibration() {
    std::vector<NoiseCalibration> inCurve;
    for (const auto& record : calibrationRecords_)
        if (record.inCurve) inCurve.push_back(record.calibration);
    setNoiseCalibration(CalibrationHistory::combine(std::move(inCurve)));
}

void FanModel::deleteCalibrationRecord(const Uuid& id) {
    auto records = calibrationRecords_;
    std::erase_if(records, [&](const auto& record) { return record.id == id; });
    setCalibrationRecords(records);
    rebuildNoiseCalibration();
}

void FanModel::removeNoiseCalibration() {
    // The records stay in the list; without clearing inCurve, the next rebuild would bring them
    // back.
    for (std::size_t i = 0; i < calibrationRecords_.size(); ++i) {
        auto records = calibrationRecords_;
        records[i].inCurve = false;
        setCalibrationRecords(records);
    }
    setNoiseCalibration(std::nullopt);
}

} // namespace aerlo
