/*
 * Builds the content shown by the live activity for a noise calibration, a fan health check and a
 * thermal benchmark, both while they run and when they finish. Each content function reads the
 * calibrator, runner or result it is given and keeps nothing between calls. Shares pass through
 * safeFraction and counts are clamped before they become integers, so odd readings end up as plain
 * numbers. Noise levels and temperature history are reduced to short lists for the small pictures,
 * and wording goes through localized.
 */
#include "Model/LiveActivityContent.h"

#include "Health/FanHealthReport.h"
#include "Model/BenchmarkTexts.h"
#include "Noise/Curve.h"
#include "Noise/SweepFractions.h"

#include <QCoreApplication>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace aerlo::liveActivity {

namespace {

using Phase = ContentState::Phase;

// A share that is not finite reads as 0 percent.
std::string percent(double fraction) { return formatPercent(std::isfinite(fraction) ? fraction : 0); }

// A speed, in rpm, as the health picture shows it: to the nearest ten.
int tensOfRPM(double rpm) { return std::isfinite(rpm) ? int(std::clamp(std::round(rpm / 10), -1e8, 1e8)) * 10 : 0; }

// A fan at 3600 rpm in a range of 1200 to 6000 gives 0.5. An empty range divides by zero, which
// safeFraction turns into 0.
double rangePosition(const Fan& fan) { return safeFraction((fan.actual - fan.minimum) / (fan.maximum - fan.minimum)); }

const char* symbolOf(const std::string& workload) {
    if (workload == "burst") return "bolt.fill";
    if (workload == "sustained") return "flame.fill";
    if (workload == "repeated") return "repeat";
    if (workload == "gpu") return "display";
    return "chart.line.uptrend.xyaxis";
}

// One character per setup, so a whole schedule fits in a string whose positions match its steps.
// "11" and any unknown setup give '3'.
char setupCharacter(const std::string& setup) {
    if (setup == "00") return '0';
    if (setup == "10") return '1';
    if (setup == "01") return '2';
    return '3';
}

// Mean over the verdict's runs of one setup, to one decimal; 0 without any.
double meanOverDegreeMinutes(const BenchmarkVerdict& verdict, const std::string& setup) {
    double sum = 0;
    int count = 0;
    // Runs without a finite figure are left out of both the sum and the count, so they don't pull
    // the mean down.
    for (const auto& run : verdict.runs)
        if (run.setup == setup && std::isfinite(run.overDegreeMinutes)) {
            sum += run.overDegreeMinutes;
            ++count;
        }
    return count == 0 ? 0 : std::round(sum / count * 10) / 10;
}

// Each value v becomes (v − lowest) × 0.9 / max(span, floor) + 0.1, to 0.01: the lowest shows at 0.1.
void scaleLevels(std::vector<std::optional<double>>& levels, double floor) {
    std::optional<double> lowest, highest;
    for (const auto& level : levels)
        if (level) {
            lowest = std::min(lowest.value_or(*level), *level);
            highest = std::max(highest.value_or(*level), *level);
        }
    if (!lowest) return;
    // The floor keeps small differences from filling the whole height and avoids a division by
    // zero when all levels are equal. Levels 30 and 34 with a floor of 20 become 0.1 and 0.28;
    // with a floor of 1 they become 0.1 and 1.
    const double span = std::max(*highest - *lowest, floor);
    for (auto& level : levels)
        if (level) level = std::round(((*level - *lowest) * 0.9 / span + 0.1) * 100) / 100;
}

// The share done, labelled so the island's figure is not read as the card's fan speed: "46% done".
std::string doneText(double fraction) {
    return localized(QT_TRANSLATE_NOOP("LiveActivity", "%1 done"), {percent(fraction)});
}

} // namespace

// Every caller names its text with QT_TRANSLATE_NOOP("LiveActivity", …), so the catalogue carries it.
std::string localized(const char* english, std::initializer_list<std::string> arguments) {
    // Each arg call fills the lowest numbered placeholder still in the text, so the arguments must
    // come in the order of their numbers.
    QString text = QCoreApplication::translate("LiveActivity", english);
    for (const auto& argument : arguments) text = text.arg(QString::fromStdString(argument));
    return text.toStdString();
}

double safeFraction(double value) { return gaugePosition(value, 0.01); }

// Holds a value within 0 to 1 and rounds it to the nearest step: 0.357 with a step of 0.01 gives
// 0.36.
double gaugePosition(double value, double step) {
    // Not a number, or infinite (a fan whose range is empty): 0, since a content that cannot be encoded would
    // leave the activity frozen.
    if (!std::isfinite(value) || value <= 0) return 0;
    if (value > 1) return 1;
    const double perUnit = std::round(1 / step); // 0.005 → 200: dividing whole numbers keeps 0.36 exactly 0.36
    return std::round(value * perUnit) / perUnit;
}

// Rounds up and never goes below 1: 61 s gives 2, while 60 s, zero and negative times give 1. Not
// a number also gives 1, because the comparison is then false. The upper bound keeps the
// conversion to int in range.
int minutesLeft(double seconds) {
    const double minutes = std::ceil(seconds / 60);
    return minutes > 1 ? int(std::min(minutes, 1e6)) : 1;
}

std::string minutesLeftText(double seconds) {
    return localized(QT_TRANSLATE_NOOP("LiveActivity", "About %1 min left"),
                     {std::to_string(minutesLeft(seconds))});
}

std::string loudnessChangeText(double decibels) {
    return (decibels >= 0 ? "+" : "") + formatDecimal(decibels, 1, false) + " dB";
}

// Picks evenly spaced values and keeps the first and the last. From 100 values to 40, i = 1 gives
// (198 + 39) / 78 = index 3 and i = 39 gives index 99. A count below 2 returns the list as it is,
// since count − 1 would be zero in the divisor.
std::vector<double> thinned(const std::vector<double>& values, std::size_t count) {
    const std::size_t n = values.size();
    if (n <= count || count < 2) return values;
    std::vector<double> kept;
    kept.reserve(count);
    // Index (n − 1) × i / (count − 1) rounded half up, in whole numbers so no index lands a step off.
    for (std::size_t i = 0; i < count; ++i) kept.push_back(values[(2 * (n - 1) * i + (count - 1)) / (2 * (count - 1))]);
    return kept;
}

// Writes the shortest digits that read back as the same number. A whole number gets ".0", so 5
// becomes "5.0"; the search for 'e' and 'n' leaves exponents, inf and nan without it.
std::string dateText(Date date) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, date.secondsSinceReference);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    return text;
}

// Spreads the measured points over 13 cells along the mean range of all fans and averages the
// levels in each cell. With a mean range of 1200 to 6000 rpm, a point at 3000 lies at 0.375, times
// 12 is 4.5, and lands in cell 5. Without a usable range, points fall into cell 0.
AerloActivityAttributes::Noise liveNoise(const NoiseCalibrator& calibrator, const std::vector<Fan>& fans) {
    constexpr int n = 13;
    double lo = 0, hi = 0;
    for (const auto& fan : fans) {
        lo += fan.minimum / double(fans.size());
        hi += fan.maximum / double(fans.size());
    }
    std::map<int, std::pair<double, int>> cells; // sum of levels and count per cell
    for (const auto& point : calibrator.livePoints()) {
        const double position = lo < hi ? (point.rpm - lo) / (hi - lo) : 0;
        if (!std::isfinite(position) || !std::isfinite(point.level)) continue;
        const int cell = int(std::clamp(std::round(position * (n - 1)), 0.0, double(n - 1)));
        cells[cell].first += point.level;
        cells[cell].second += 1;
    }
    AerloActivityAttributes::Noise noise;
    // Cells without a point stay empty rather than 0, so a gap differs from a quiet level and is
    // ignored by the scaling.
    noise.levels.assign(n, std::nullopt);
    for (const auto& [cell, sum] : cells) noise.levels[std::size_t(cell)] = sum.first / sum.second;
    scaleLevels(noise.levels, 20);
    if (const auto fraction = calibrator.currentFraction(); fraction && std::isfinite(*fraction))
        noise.current = int(std::clamp(std::round(*fraction * (n - 1)), 0.0, double(n - 1)));
    // The share of a pass done is its number of points over the 13 cells; safeFraction holds it at
    // 1 if there are more.
    const auto counted = [&](LivePoint::Kind kind) {
        const auto& points = calibrator.livePoints();
        return safeFraction(double(std::count_if(points.begin(), points.end(),
                                                 [kind](const LivePoint& p) { return p.kind == kind; })) /
                            n);
    };
    noise.passes = {counted(LivePoint::up), counted(LivePoint::down)};
    return noise;
}

AerloActivityAttributes::Noise resultNoise(const NoiseCalibration& calibration) {
    const Curve curve(calibration.points);
    AerloActivityAttributes::Noise noise;
    for (const double fraction : SweepFractions::sweep()) {
        const double level = curve.level(fraction);
        noise.levels.push_back(std::isfinite(level) ? level : 0);
    }
    // The floor is 1 here, not 20 as in the live picture, so a finished curve spanning at least 1
    // dB uses the full height.
    scaleLevels(noise.levels, 1);
    noise.passes = {1.0, 1.0};
    return noise;
}

// Maps the calibration stage to one of five steps, 0 to 4. The microphone and room stages can
// occur at the start or the end, and isEnd tells them apart. The opening room stage stays at step
// 0 until progress leaves zero or the activity is no longer preparing.
int healthStep(const CalibrationStage& stage, const CalibrationActivity& activity, double progress) {
    switch (stage.kind) {
    case CalibrationStage::microphone: return stage.isEnd ? 4 : 0;
    case CalibrationStage::room:
        if (stage.isEnd) return 4;
        return progress == 0 && activity.kind == CalibrationActivity::preparing ? 0 : 1;
    case CalibrationStage::sweep: return stage.pass == 1 ? 2 : 3;
    case CalibrationStage::refining:
    case CalibrationStage::verifying: return 4;
    }
    return 4;
}

std::string calibrationHeadline(const CalibrationActivity& activity) {
    const std::string n = std::to_string(activity.number);
    switch (activity.kind) {
    // Number 0 of the test sound is the silent part, so it has its own text and the numbered steps
    // start at 1.
    case CalibrationActivity::testSound:
        return activity.number == 0 ? localized(QT_TRANSLATE_NOOP("LiveActivity", "Listening to silence"))
                                    : localized(QT_TRANSLATE_NOOP("LiveActivity", "Playing test sound, step %1 of 3"), {n});
    case CalibrationActivity::listening: return localized(QT_TRANSLATE_NOOP("LiveActivity", "Listening, take %1"), {n});
    case CalibrationActivity::preparing: return localized(QT_TRANSLATE_NOOP("LiveActivity", "Getting ready"));
    case CalibrationActivity::waitingForFansToStop:
        return localized(QT_TRANSLATE_NOOP("LiveActivity", "Waiting for the fans to stop"));
    case CalibrationActivity::settling: return localized(QT_TRANSLATE_NOOP("LiveActivity", "Waiting for the fans to settle"));
    case CalibrationActivity::done: return localized(QT_TRANSLATE_NOOP("LiveActivity", "Measured"));
    }
    return {};
}

ContentState calibrationContent(const NoiseCalibrator& calibrator, const std::vector<Fan>& fans, Date now) {
    ContentState state{.headline = calibrationHeadline(calibrator.activity())};
    // Without an estimate of the remaining time the note keeps its default.
    if (const auto remaining = calibrator.remainingTime(now)) state.note = minutesLeftText(*remaining);
    state.value = percent(calibrator.currentFraction().value_or(0));
    state.valueLabel = localized(QT_TRANSLATE_NOOP("LiveActivity", "fan speed"));
    state.compact = doneText(calibrator.progress());
    state.progress = safeFraction(calibrator.progress());
    state.noise = liveNoise(calibrator, fans);
    return state;
}

ContentState healthCheckContent(const NoiseCalibrator& calibrator, const std::vector<Fan>& fans, Date now) {
    ContentState state{.headline = calibrationHeadline(calibrator.activity())};
    // The main figure here is the time left, unlike the calibration card, which shows fan speed.
    // Without an estimate, note, value and label all keep their defaults.
    if (const auto remaining = calibrator.remainingTime(now)) {
        state.note = minutesLeftText(*remaining);
        state.value = std::to_string(minutesLeft(*remaining));
        state.valueLabel = localized(QT_TRANSLATE_NOOP("LiveActivity", "min left"));
    }
    state.compact = doneText(calibrator.progress());
    state.progress = safeFraction(calibrator.progress());
    AerloActivityAttributes::Health health;
    // At most the first three fans are passed on.
    for (std::size_t i = 0; i < fans.size() && i < 3; ++i)
        health.fans.push_back({rangePosition(fans[i]), tensOfRPM(fans[i].actual)});
    health.step = healthStep(calibrator.stage(), calibrator.activity(), calibrator.progress());
    state.health = health;
    return state;
}

ContentState calibrationResultContent(const NoiseCalibration& result, CalibrationRecord::Purpose purpose,
                                      const std::vector<CalibrationRecord>& records) {
    ContentState state{.phase = Phase::finished,
                       .note = localized(QT_TRANSLATE_NOOP("LiveActivity", "Open Aerlo to save the result.")),
                       .progress = 1.0};
    if (purpose != CalibrationRecord::Purpose::healthCheck) {
        state.headline = localized(QT_TRANSLATE_NOOP("LiveActivity", "Noise curve ready"));
        // Bounded before rounding, so lround gets a finite number that fits and the "+" is not
        // followed by a minus sign.
        const double range = std::isfinite(result.range()) ? std::clamp(result.range(), 0.0, 1e6) : 0;
        state.value = "+" + std::to_string(std::lround(range)) + " dB";
        state.valueLabel = localized(QT_TRANSLATE_NOOP("LiveActivity", "loudest"));
        state.noise = resultNoise(result);
        return state;
    }
    state.headline = localized(QT_TRANSLATE_NOOP("LiveActivity", "Check finished"));
    // The new result is added to a copy, so the report can compare it with earlier checks while
    // the caller's records stay unchanged.
    auto judged = records;
    judged.push_back({Uuid::random(), CalibrationRecord::Purpose::healthCheck, result, true});
    const FanHealthReport report(judged, {});
    // The change is shown only if the report reaches a verdict and has a finite figure; otherwise
    // the card has just its headline and note.
    if (report.status != FanHealthReport::Status::unknown && report.loudnessChange &&
        std::isfinite(*report.loudnessChange)) {
        state.value = loudnessChangeText(*report.loudnessChange);
        state.valueLabel = localized(QT_TRANSLATE_NOOP("LiveActivity", "since the first check"));
    }
    return state;
}

AerloActivityAttributes::Benchmark benchmarkDetail(const ThermalBenchmarkRunner& runner, TemperatureUnit unit) {
    AerloActivityAttributes::Benchmark detail;
    for (const auto& step : runner.schedule()) {
        detail.setups += setupCharacter(step.setup);
        const std::string symbol = symbolOf(step.workload.name);
        // Symbols are listed once, in order of first appearance, whereas setups gets a character
        // for each step.
        if (std::find(detail.symbols.begin(), detail.symbols.end(), symbol) == detail.symbols.end())
            detail.symbols.push_back(symbol);
    }
    detail.index = int(std::clamp<std::int64_t>(runner.index(), 0, 1 << 20));
    detail.part = safeFraction(runner.stepProgress());
    detail.step = benchmarkTexts::phaseName(runner.phase()).toStdString();
    detail.setupName = benchmarkTexts::setupName(runner.currentSetup().value_or("11")).toStdString();
    std::vector<double> history;
    // Bad readings are dropped before thinning, so they neither take up one of the 40 places nor
    // become the current temperature.
    for (const double celsius : runner.history())
        if (std::isfinite(celsius)) history.push_back(celsius);
    for (const double celsius : thinned(history, 40)) detail.trace.push_back(std::round(celsius * 10) / 10);
    detail.target = runner.target();
    detail.now = history.empty() ? std::string() : formatDegrees(history.back(), unit);
    detail.targetText =
        localized(QT_TRANSLATE_NOOP("LiveActivity", "Target %1"), {formatDegrees(runner.target(), unit)});
    return detail;
}

ContentState benchmarkContent(const ThermalBenchmarkRunner& runner, TemperatureUnit unit) {
    const auto steps = std::int64_t(runner.schedule().size());
    ContentState state{.headline = benchmarkTexts::workloadName(runner.currentWorkload().value_or("")).toStdString()};
    state.value = std::to_string(minutesLeft(runner.remainingSeconds()));
    state.valueLabel = localized(QT_TRANSLATE_NOOP("LiveActivity", "min left"));
    // The index counts from zero, so one is added for display. The minimum keeps it at "12/12"
    // when the index has already reached 12 of 12 steps.
    state.compact = std::to_string(std::min(runner.index() + 1, steps)) + "/" + std::to_string(steps);
    state.progress = safeFraction(runner.progress());
    state.benchmark = benchmarkDetail(runner, unit);
    return state;
}

ContentState benchmarkResultContent(const BenchmarkVerdict& verdict, const ThermalBenchmarkRunner& runner,
                                    TemperatureUnit unit) {
    const double standard = meanOverDegreeMinutes(verdict, "00");
    const double plus = meanOverDegreeMinutes(verdict, "11");
    ContentState state{.phase = Phase::finished,
                       .headline = localized(QT_TRANSLATE_NOOP("LiveActivity", "Benchmark finished")),
                       .note = benchmarkTexts::summary(verdict).toStdString(),
                       .progress = 1.0};
    // A figure appears only for a real improvement, and the first test also prevents a division by
    // zero. Means of 40 for "00" and 30 for "11" give 1 − 30 / 40, a reduction of 25 percent.
    if (standard > 0 && verdict.outcome == BenchmarkVerdict::Outcome::betterTracking && plus < standard) {
        state.value = "\u2212" + percent(1 - plus / standard);
        state.valueLabel = localized(QT_TRANSLATE_NOOP("LiveActivity", "over target"));
    }
    auto detail = benchmarkDetail(runner, unit);
    // Both bars are filled in whatever the outcome, "00" first; a setup without usable runs shows
    // 0.
    detail.bars = std::vector<AerloActivityAttributes::Benchmark::Bar>{
        {benchmarkTexts::setupName("00").toStdString(), standard},
        {benchmarkTexts::setupName("11").toStdString(), plus}};
    state.benchmark = std::move(detail);
    return state;
}

} // namespace aerlo::liveActivity
