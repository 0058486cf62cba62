/*
 * Fits a linear heat balance to one window at a time and derives from it where the temperature
 * settles. An update runs in a fixed order: the regression on differences between windows, or the
 * one on settled temperatures, then the level that remains, and last `settling`, which the rest
 * reads. The accessors apply their plausibility tests to that stored state and change nothing.
 * Vector sizes are checked before use because decoded models may carry any length.
 */
#include "Sensing/CoolingModel.h"

#include <algorithm>
#include <cmath>

namespace aerlo {

namespace {

// Power is scaled by this throughout the model.
constexpr double powerScale = 50;

// The settled regression takes over once its fan coefficient's variance, per unit of reading noise, is this
// small: the fans were seen settled at clearly different levels.
constexpr double settledFanVariance = 1;

// Recursive least squares with forgetting on a 3-entry estimate and its 3 × 3 covariance (row by row).
void recursiveLeastSquares(std::vector<double>& estimate, std::vector<double>& covariance,
                           const std::array<double, 3>& features, double target) {
    // Old windows fade with a memory of about 1 / (1 − 0.9995) = 2000 updates.
    const double forgetting = 0.9995;
    std::array<double, 3> pf{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) pf[i] += covariance[i * 3 + j] * features[j];
    double denominator = forgetting;
    double predicted = 0;
    for (int i = 0; i < 3; ++i) {
        denominator += features[i] * pf[i];
        predicted += features[i] * estimate[i];
    }
    // Returning here leaves estimate and covariance as they were; dividing by a value near or
    // below zero would throw both far off.
    if (denominator <= 1e-9) return;
    // From estimate {40, 0, 0} with variances of 100, features {1, 0.4, 0} and target 50 give an
    // error of 10 and a denominator of about 117. The estimate moves to about {48.55, 3.42, 0},
    // which predicts 49.9.
    const double error = target - predicted;
    std::array<double, 3> gain{};
    for (int i = 0; i < 3; ++i) {
        gain[i] = pf[i] / denominator;
        estimate[i] += gain[i] * error;
    }
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            covariance[i * 3 + j] = (covariance[i * 3 + j] - gain[i] * pf[j]) / forgetting;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            // Rounding makes mirrored entries drift apart, while the gain step relies on the
            // matrix being symmetric.
            const double mean = (covariance[i * 3 + j] + covariance[j * 3 + i]) / 2;
            covariance[i * 3 + j] = covariance[j * 3 + i] = mean;
        }
    // Dividing by the forgetting factor inflates the directions that the features do not excite,
    // so without a bound they would grow on and on.
    for (double& entry : covariance) entry = std::clamp(entry, -10000.0, 10000.0);
}

struct SourceConstants {
    double initialTimeConstant; // minutes
    double shortest;            // time-constant bounds, minutes
    double longest;
    double lookBack; // seconds
};

SourceConstants constants(int source) {
    switch (source) {
    case 1: // cpu
    case 2: // gpu
        return {0.5, 0.05, 5, 120};
    case 4: // ssd
    case 5: // memory
        return {3, 0.3, 20, 300};
    default: // overall, battery, and any unknown number
        return {10, 1, 90, 600};
    }
}

} // namespace

// Rises steeply at first and then flattens: level 0 gives 0, 0.5 gives 0.667 and 1 gives 1. The
// inverse in fanNeeded must change together with it.
double CoolingModel::fanShape(double fanLevel) {
    const double f = std::clamp(fanLevel, 0.0, 1.0);
    return 2 * f / (f + 1);
}

double CoolingModel::lookBack(TemperatureSource source) { return constants(static_cast<int>(source)).lookBack; }

CoolingModel::CoolingModel(int source) : source(source) {
    const double tau = constants(source).initialTimeConstant;
    settling = {40, 0, 0};
    fit = {0, 0, 1 / tau};
    fitCovariance = {10, 0, 0, 0, 10, 0, 0, 0, 0.1};
    // Level and rate are chosen so that level / rate is 40 °C, matching `settling`; for the cpu
    // that is 80 / 2.
    level = 40 / tau;
    levelVariance = 100;
    rate = 1 / tau;
    rateVariance = 1;
}

double CoolingModel::Summary::steadyState(std::optional<double> power, double fan) const {
    const double x = power.value_or(typicalPower) / powerScale;
    return settling[0] + x * (settling[1] + fanShape(fan) * settling[2]);
}

std::optional<double> CoolingModel::Summary::fanNeeded(std::optional<double> power, double temperature) const {
    const double x = power.value_or(typicalPower) / powerScale;
    const double b = x * settling[2];
    // At zero power this is 0 too, so no fan level is given, and the division below never meets a
    // zero.
    if (b >= -0.0001) return std::nullopt;
    // Solves the steadyState equation for the fan shape, then inverts s = 2f / (f + 1). With
    // settling {30, 40, −15}, 25 W and 45 °C, b is −7.5, the shape is −5 / −7.5 = 0.667 and the
    // level is 0.5. The inverse has a pole at shape 2, hence the separate case.
    const double shape = (temperature - settling[0] - x * settling[1]) / b;
    if (shape >= 2) return 10.0;
    return shape / (2 - shape);
}

bool CoolingModel::isWellFormed() const { return settling.size() == 3 && fit.size() == 3 && fitCovariance.size() == 9; }

// A range of 0.3 counts as 1. A fresh model has fanLow above fanHigh and so gives a negative span
// until the app has set the fans.
double CoolingModel::fanSpan() const { return (fanHigh - fanLow) / 0.3; }

bool CoolingModel::settledFitInForce() const {
    return settledFit.size() == 3 && settledCovariance.size() == 9 && settledCovariance[8] <= settledFanVariance;
}

double CoolingModel::timeConstant() const {
    const auto bounds = constants(source);
    if (rate <= 0) return bounds.longest;
    // The clamp hides an implausible rate, so gates use hasPlausibleRate instead: a cpu rate of
    // 0.1 reads as 5 minutes here but fails there, since 1 / 0.1 = 10 exceeds the bound.
    return std::clamp(1 / rate, bounds.shortest, bounds.longest);
}

bool CoolingModel::hasPlausibleRate() const {
    const auto bounds = constants(source);
    return rate > 0 && 1 / rate >= bounds.shortest && 1 / rate <= bounds.longest;
}

std::optional<CoolingModel::Summary> CoolingModel::summary() const {
    if (!isWellFormed() || version != currentVersion || samples < 150 || !hasPlausibleRate()) return std::nullopt;
    const double sensitivity = settling[2] * typicalPower / powerScale;
    // The range tests are written negated so that NaN, which fails every comparison, is rejected
    // as well.
    if (!(sensitivity >= -40 && sensitivity <= -0.3)) return std::nullopt;
    const double powerGain = settling[1] / powerScale;
    if (!(powerGain >= -0.05 && powerGain <= 2)) return std::nullopt;
    const double span = fanSpan();
    if (!(span > 0)) return std::nullopt;
    // Both factors must grow: 300 samples and a fan range of 0.15 give 0.5 · 0.5 = 0.25.
    const double confidence = std::min(samples / 600.0, 1.0) * std::min(span, 1.0);
    if (!(confidence > 0.05)) return std::nullopt;
    return Summary{{settling[0], settling[1], settling[2]}, timeConstant(), sensitivity, powerGain, confidence,
                   typicalPower};
}

double CoolingModel::progress() const {
    const double span = fanSpan();
    // Without fan movement at most half is reached, and the missing summary lowers that further:
    // 600 samples then give 0.5 · 0.9 = 0.45.
    const double fanPart = span <= 0 ? 0.5 : 0.5 + 0.5 * std::min(span, 1.0);
    return std::min(samples / 600.0, 1.0) * fanPart * (summary() ? 1.0 : 0.9);
}

bool CoolingModel::isImplausible() const { return samples >= 600 && fanSpan() >= 1 && !summary(); }

std::optional<CoolingModel::Insights> CoolingModel::insights() const {
    const auto known = temperatureSourceFromIndex(source);
    if (!known || !isWellFormed() || version != currentVersion) return std::nullopt;
    Insights result;
    result.source = *known;
    // hasPlausibleRate comes before the division because it ensures that the rate is positive.
    const bool rateSettled = samples >= 150 && hasPlausibleRate() && std::sqrt(rateVariance) / rate < 0.3;
    if (rateSettled) {
        result.timeConstant = timeConstant();
        const double powerGain = settling[1] / powerScale;
        const double standardError = std::sqrt(fitCovariance[0]) / std::max(rate, 0.001) / powerScale;
        // The allowed error is a quarter of the gain, but at least 0.05: a gain of 0.8 allows 0.2,
        // and gains under 0.2 all allow 0.05.
        if (powerGain >= 0.01 && powerGain <= 2 && standardError < std::max(0.25 * powerGain, 0.05)) {
            result.powerGain = powerGain;
            result.restingTemperature = settling[0];
        }
    }
    if (const auto gated = summary()) result.fanEffect = gated->sensitivity;
    result.fanMovementSeen = std::clamp(fanSpan(), 0.0, 1.0);
    result.hours = samples * 6 / 3600.0;
    result.typicalPower = typicalPower;
    return result;
}

std::optional<CoolingModel::Reading> CoolingModel::update(double slope, double temperature, double fanLevel,
                                                          std::optional<double> power, bool fanSetByAerlo,
                                                          const std::optional<Reading>& previous) {
    if (!(std::isfinite(slope) && std::abs(slope) < 30) || !std::isfinite(temperature) || !std::isfinite(fanLevel))
        return std::nullopt;
    if (!isWellFormed()) *this = CoolingModel(source);
    // Only the settled regression starts over here; the rest of the model is kept.
    if (settledFit.size() != 3 || settledCovariance.size() != 9) {
        const CoolingModel fresh(source);
        settledFit = fresh.settledFit;
        settledCovariance = fresh.settledCovariance;
    }

    double watts = typicalPower;
    if (power && std::isfinite(*power)) {
        // A slow average: one window at 60 W moves a typical power of 20 to 20.4. A window without
        // power is computed at the typical power and leaves it unchanged.
        typicalPower += 0.01 * (*power - typicalPower);
        watts = *power;
    }
    const double x = watts / powerScale;
    const double z = fanShape(fanLevel) * x;

    if (previous) {
        // Differencing two windows cancels the unknown level. The fan term is only trusted when the app set the
        // fans both times; with macOS running them it is left out, and only while they were nearly still.
        std::optional<double> fanDifference;
        if (fanSetByAerlo && previous->fanSetByAerlo)
            fanDifference = z - previous->fan;
        else if (fanLevel < 0.02 && previous->fanShare < 0.02)
            fanDifference = 0.0;
        const bool moved = std::abs(x - previous->power) > 0.02 || std::abs(z - previous->fan) > 0.01 ||
                           std::abs(temperature - previous->temperature) > 0.2;
        // Still windows are kept out, as they would say nothing about the effects and only let the
        // forgetting widen the covariance. The temperature difference enters negated so that
        // fit[2] is a positive cooling rate.
        if (fanDifference && moved)
            recursiveLeastSquares(fit, fitCovariance,
                                  {x - previous->power, *fanDifference, -(temperature - previous->temperature)},
                                  slope - previous->slope);
        // Nothing moved for a look-back with the app holding the fans: the source has settled where it is.
        if (!moved && fanSetByAerlo && previous->fanSetByAerlo)
            recursiveLeastSquares(settledFit, settledCovariance, {1, x, z}, temperature);
    }

    const double forgetting = 0.999;
    // What the slope leaves over once the freshly updated fit is taken out, which is why this
    // follows the regression. The gain starts at 100 / 100.999, so the first window nearly sets
    // the level; later gains shrink towards 0.001, a slow average.
    const double observed = slope - fit[0] * x - fit[1] * z + fit[2] * temperature;
    const double gain = levelVariance / (levelVariance + forgetting);
    level += gain * (observed - level);
    levelVariance = std::min((levelVariance - gain * levelVariance) / forgetting, 10000.0);

    rate = fit[2];
    rateVariance = fitCovariance[8];
    const auto bounds = constants(source);
    // The rate is stored unclamped so that hasPlausibleRate can reject it, while this bounded copy
    // keeps the divisions below finite when fit[2] is zero or negative.
    const double r = std::clamp(fit[2], 1 / bounds.longest, 1 / bounds.shortest);
    settling = settledFitInForce() ? settledFit : std::vector{level / r, fit[0] / r, fit[1] / r};

    samples += 1;
    if (fanSetByAerlo) {
        // The first window with the app in control sets both ends to its own level, giving a span
        // of 0; a second, different level is needed to open it.
        fanLow = std::min(fanLow, fanLevel);
        fanHigh = std::max(fanHigh, fanLevel);
    }
    return Reading{slope, temperature, x, z, fanLevel, fanSetByAerlo};
}

void encode(json::Writer& writer, const CoolingModel& model) {
    writer("source", model.source);
    writer("version", model.version);
    writer("settling", model.settling);
    writer("fit", model.fit);
    writer("fitCovariance", model.fitCovariance);
    writer("level", model.level);
    writer("levelVariance", model.levelVariance);
    writer("rate", model.rate);
    writer("rateVariance", model.rateVariance);
    writer("samples", model.samples);
    writer("fanLow", model.fanLow);
    writer("fanHigh", model.fanHigh);
    writer("typicalPower", model.typicalPower);
    writer("settledFit", model.settledFit);
    writer("settledCovariance", model.settledCovariance);
}

// A model of another format version starts over for its source.
void decode(const json::Reader& reader, CoolingModel& model) {
    int source = 0;
    reader("source", source);
    std::optional<int> version;
    reader("version", version);
    // The source is read first because the starting values depend on it. Returning on a version
    // mismatch then leaves a complete fresh model.
    model = CoolingModel(source);
    if (version != CoolingModel::currentVersion) return;
    reader("settling", model.settling);
    // Lengths are not checked here: summary and insights refuse a model with wrong sizes, and
    // update starts it over.
    reader("fit", model.fit);
    reader("fitCovariance", model.fitCovariance);
    reader("level", model.level);
    reader("levelVariance", model.levelVariance);
    reader("rate", model.rate);
    reader("rateVariance", model.rateVariance);
    reader("samples", model.samples);
    reader("fanLow", model.fanLow);
    reader("fanHigh", model.fanHigh);
    reader("typicalPower", model.typicalPower);
    // A model stored before the settled regression existed keeps the rest and starts that regression afresh.
    std::optional<std::vector<double>> settledFit;
    std::optional<std::vector<double>> settledCovariance;
    reader("settledFit", settledFit);
    reader("settledCovariance", settledCovariance);
    // Taken as a pair or not at all, since a covariance only describes the estimate it grew with.
    if (settledFit && settledCovariance) {
        model.settledFit = *settledFit;
        model.settledCovariance = *settledCovariance;
    }
}

void encode(json::Writer& writer, const CoolingModel::Summary& summary) {
    writer("settling", std::vector<double>(summary.settling.begin(), summary.settling.end()));
    writer("timeConstant", summary.timeConstant);
    writer("sensitivity", summary.sensitivity);
    writer("powerGain", summary.powerGain);
    writer("confidence", summary.confidence);
    writer("typicalPower", summary.typicalPower);
}

void decode(const json::Reader& reader, CoolingModel::Summary& summary) {
    std::vector<double> settling;
    reader("settling", settling);
    // Must come before the copy, which would otherwise run past the fixed array of three.
    if (settling.size() != 3) throw json::DecodingError("settling", "expected 3 numbers");
    std::copy(settling.begin(), settling.end(), summary.settling.begin());
    reader("timeConstant", summary.timeConstant);
    reader("sensitivity", summary.sensitivity);
    reader("powerGain", summary.powerGain);
    reader("confidence", summary.confidence);
    reader("typicalPower", summary.typicalPower);
}

} // namespace aerlo
