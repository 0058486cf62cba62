#include "Model/LimitRules.h"

#include "Noise/Curve.h"
#include "Formatting/Formatting.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <vector>

namespace aerlo {
namespace {

// Measured levels wobble by a few hundredths of a dB; a limit is met within this margin.
constexpr double levelMargin = 0.05;
constexpr int fractionSteps = 400;
constexpr double smallestSpeedLimit = 0.01;

} // namespace

double largestFractionWithin(const NoiseCalibration& calibration, double decibels) {
    const Curve curve(calibration.points);
    const double threshold = decibels + calibration.quietest() + levelMargin;
    double largest = 0;
    for (int i = 0; i <= fractionSteps; ++i) {
        const double fraction = double(i) / fractionSteps;
        if (curve.level(fraction) <= threshold) largest = fraction;
    }
    return largest;
}

std::optional<double> LimitRules::noiseLimit() const {
    if (!calibration) return std::nullopt;
    std::optional<double> limit = noiseCap;
    if (isFocusRuleActive() && rule.noiseLimit) limit = limit ? std::min(*limit, *rule.noiseLimit) : *rule.noiseLimit;
    if (!limit) return std::nullopt;
    return std::min(*limit, calibration->range());
}

double LimitRules::speedFraction(double decibels) const {
    if (!calibration) return 1;
    return std::max(largestFractionWithin(*calibration, std::min(decibels, calibration->range())), smallestSpeedLimit);
}

double LimitRules::speedLimit() const {
    const double focusLimit = isFocusRuleActive() ? rule.speedLimit : 1;
    const auto noise = noiseLimit();
    if (!noise) return focusLimit;
    // The noise limit is already within the calibrated range.
    return std::min(speedFraction(*noise), focusLimit);
}

bool LimitRules::isLimitedByFocus() const {
    if (!isFocusRuleActive()) return false;
    double byFocus = std::min(rule.speedLimit, 1.0);
    if (rule.noiseLimit) byFocus = std::min(rule.speedLimit, speedFraction(*rule.noiseLimit));
    const double byCap = noiseCap ? speedFraction(*noiseCap) : 1;
    return byFocus < 1 && byFocus <= byCap; // a tie counts as Focus
}

std::optional<NoiseCeiling> LimitRules::noiseCeiling() const {
    if (!calibration) return std::nullopt;
    std::vector<NoiseCeiling> entries;
    if (noiseCap) entries.push_back({*noiseCap, false});
    if (isFocusRuleActive()) {
        if (rule.noiseLimit) entries.push_back({*rule.noiseLimit, true});
        // The Focus speed limit expressed in dB.
        if (rule.speedLimit < 1)
            entries.push_back({Curve(calibration->points).level(rule.speedLimit) - calibration->quietest(), true});
    }
    if (entries.empty()) return std::nullopt;
    NoiseCeiling lowest = entries.front();
    for (const auto& entry : entries) {
        if (entry.decibels < lowest.decibels) lowest = entry;
        else if (entry.decibels == lowest.decibels) lowest.isFocus = lowest.isFocus || entry.isFocus;
    }
    lowest.decibels = std::min(std::max(lowest.decibels, 0.0), calibration->range());
    return lowest;
}

bool LimitRules::focusLimits() const {
    return isFocusRuleActive() && (rule.speedLimit < 1 || rule.noiseLimit.has_value());
}

std::string LimitRules::notes() const {
    std::vector<std::string> lines;
    if (focusLimits())
        lines.push_back(
            QCoreApplication::translate("aerlo::LimitRules", "Fans won't go faster while a Focus is on").toStdString());
    if (noiseCap)
        lines.push_back(QCoreApplication::translate("aerlo::LimitRules", "Noise limit +%1 dB, set in Noise settings")
                            .arg(std::llround(*noiseCap))
                            .toStdString());
    std::string joined;
    for (const auto& line : lines) joined += (joined.empty() ? "" : " \u00B7 ") + line;
    return joined;
}

std::optional<std::string> LimitRules::summary() const {
    const double limit = speedLimit();
    if (!(limit < 1)) return std::nullopt;
    std::vector<std::string> causes;
    //: What limits the fans, as in "Limited to 60% by Focus"; Focus is the desktop's do-not-disturb state.
    if (focusLimits()) causes.push_back(QCoreApplication::translate("aerlo::LimitRules", "Focus").toStdString());
    //: What limits the fans, as in "Limited to 60% by Focus and noise limit".
    if (noiseCap) causes.push_back(QCoreApplication::translate("aerlo::LimitRules", "noise limit").toStdString());
    //: %1 is the largest share of fan speed allowed ("60%"), %2 what sets it ("Focus and noise limit").
    return QCoreApplication::translate("aerlo::LimitRules", "Limited to %1 by %2")
        .arg(QString::fromStdString(formatPercent(limit)), QString::fromStdString(formatConjunction(causes)))
        .toStdString();
}

} // namespace aerlo
