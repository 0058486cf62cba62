/*
 * Simulates the learned plants step by step and stores them as JSON. A cursor copies the
 * coefficients of whichever form is held into one array and computes its decay factors once, so
 * stepping needs no further look at the variant. A forecast builds a cursor from the history up to
 * the origin, then steps it with the inputs that followed. For two-state plants that start comes
 * from the observer, which runs a cursor of its own and corrects it after each step. NaN stands
 * for "no prediction" throughout.
 */
#include "AdaptiveCooling/ThermalPlant.h"

#include <algorithm>
#include <cmath>

namespace aerlo {
namespace {

// Encoding indexes this by the variant's index, so the order must match the alternatives of
// `ThermalPlant::Form`.
constexpr const char* formKeys[] = {"legacy", "firstOrder", "twoState"};
constexpr std::size_t history = 30; // steps of history before an origin

// The share of a state left after `dt` seconds: 10 minutes and 10 s give exp(−10/600) ≈ 0.983. The
// floor of one second keeps a zero or negative time constant from dividing by zero or making the
// state grow.
double decay(double tauMinutes, double dt) { return std::exp(-dt / std::max(tauMinutes * 60, 1.0)); }

// Past its end a series gives its first value, not its last; an empty one gives 0.
double valueAt(std::span<const double> values, std::size_t i) {
    if (i < values.size()) return values[i];
    return values.empty() ? 0 : values.front();
}

} // namespace

double effectiveFan(double fanLevel) {
    const double g = std::clamp(fanLevel, 0.0, 1.0);
    // Keeps both ends and lifts the middle: 0 stays 0, 0.5 becomes 1/1.5 ≈ 0.67, 1 stays 1.
    return 2 * g / (g + 1);
}

double targetLevel(double c0, double c1, double c2, double power, double fanLevel) {
    return c0 + power / 50 * (c1 + effectiveFan(fanLevel) * c2);
}

double TwoStatePlant::target(int state, double power, double fanLevel) const {
    const std::size_t i = std::size_t(3 * state);
    if (c.size() < i + 3) return NAN;
    return targetLevel(c[i], c[i + 1], c[i + 2], power, fanLevel);
}

bool ThermalPlant::isWellFormed() const {
    if (const auto* first = std::get_if<FirstOrderPlant>(&form)) return first->c.size() >= 3;
    if (const auto* two = std::get_if<TwoStatePlant>(&form)) return two->c.size() >= 6;
    return true; // a summary always has its three coefficients
}

ThermalPlant::Cursor::Cursor(const ThermalPlant& plant, double dt, double fast, double slow)
    : plant_(plant), dt_(dt), fast_(fast), slow_(slow), wellFormed_(plant.isWellFormed()) {
    // Must come before the copies below, which take 3 or 6 coefficients without checking the
    // length.
    if (!wellFormed_) return;
    if (const auto* summary = std::get_if<CoolingModel::Summary>(&plant_.form)) {
        aFast_ = decay(summary->timeConstant, dt);
        std::copy(summary->settling.begin(), summary->settling.end(), c_.begin());
    } else if (const auto* first = std::get_if<FirstOrderPlant>(&plant_.form)) {
        aFast_ = decay(first->tau, dt);
        std::copy_n(first->c.begin(), 3, c_.begin());
    } else {
        const auto& two = std::get<TwoStatePlant>(plant_.form);
        twoStates_ = true;
        aFast_ = decay(two.tauFast, dt);
        aSlow_ = decay(two.tauSlow, dt);
        std::copy_n(two.c.begin(), 6, c_.begin());
    }
}

double ThermalPlant::Cursor::step(double power, double fanLevel) {
    if (!wellFormed_) return NAN;
    const double x = power / 50;
    const double e = effectiveFan(fanLevel);
    // Each state closes the share 1 − a of the distance to its target: with a = 0.983, a state of
    // 40 and a target of 60 give 40.34. One-state forms never change `slow_` but still add it, so
    // they have to be started with 0 there.
    fast_ = aFast_ * fast_ + (1 - aFast_) * (c_[0] + x * (c_[1] + e * c_[2]));
    if (twoStates_) slow_ = aSlow_ * slow_ + (1 - aSlow_) * (c_[3] + x * (c_[4] + e * c_[5]));
    return fast_ + slow_;
}

std::pair<double, double> ThermalPlant::observe(std::span<const double> temps, std::span<const double> powers,
                                                std::span<const double> fans, double dt) const {
    const auto* two = std::get_if<TwoStatePlant>(&form);
    if (temps.empty() || two == nullptr) return {0, 0};
    const double l = two->target(0, valueAt(powers, 0), valueAt(fans, 0));
    const double s = two->target(1, valueAt(powers, 0), valueAt(fans, 0));
    // One measured temperature has to start two states, so it is split in proportion to their
    // targets: 45 and 15 give a share of 0.75, and 60° becomes 45 and 15. Targets near zero give
    // an even split.
    const double share = std::abs(l) + std::abs(s) > 1e-6 ? std::clamp(l / (l + s), 0.0, 1.0) : 0.5;
    Cursor cursor(*this, dt, temps[0] * share, temps[0] - temps[0] * share);
    for (std::size_t i = 0; i + 1 < temps.size(); ++i) {
        // The inputs at i lead to the temperature at i + 1, so the last temperature is assimilated
        // while the last inputs go unused. With gains of 0.5 and 0.1, an error of 1° moves the sum
        // by 0.6°.
        const double error = temps[i + 1] - cursor.step(valueAt(powers, i), valueAt(fans, i));
        cursor.correct(two->gainFast * error, two->gainSlow * error);
    }
    return {cursor.fast(), cursor.slow()};
}

ThermalPlant::Cursor ThermalPlant::cursor(std::span<const double> temps, std::span<const double> powers,
                                          std::span<const double> fans, double dt) const {
    if (std::holds_alternative<TwoStatePlant>(form)) {
        const auto [fast, slow] = observe(temps, powers, fans, dt);
        return Cursor(*this, dt, fast, slow);
    }
    return Cursor(*this, dt, temps.empty() ? 0 : temps.back(), 0);
}

double ThermalPlant::forecast(std::span<const double> temps, std::span<const double> powers,
                              std::span<const double> fans, std::size_t origin, int steps) const {
    // Only the temperatures are measured here; powers and fan levels are read at the same
    // positions and must reach at least up to origin + steps − 1.
    if (origin < history || steps < 1 || origin + std::size_t(steps) >= temps.size()) return NAN;
    const std::size_t from = origin - history;
    auto start = cursor(temps.subspan(from, history + 1), powers.subspan(from, history + 1),
                        fans.subspan(from, history + 1), 10);
    double predicted = NAN;
    // The inputs at origin + k lead to position origin + k + 1, so the last value belongs to
    // origin + steps.
    for (int k = 0; k < steps; ++k) predicted = start.step(powers[origin + k], fans[origin + k]);
    return predicted;
}

namespace {

// The payload of one form, under the key "_0".
template <class T> struct Payload {
    T value;
};
template <class Coder, class T> void describe(Coder& c, Payload<T>& p) { c("_0", p.value); }

} // namespace

void encode(json::Writer& writer, const ThermalPlant& plant) {
    std::visit([&](const auto& payload) { writer(formKeys[plant.form.index()], Payload{payload}); }, plant.form);
}

void decode(const json::Reader& reader, ThermalPlant& plant) {
    int found = 0;
    for (const char* key : formKeys) found += reader.contains(key) ? 1 : 0;
    if (found != 1) throw json::DecodingError("", "Invalid number of keys found, expected one.");
    // The form is assigned only once the payload has been read, so a payload that throws leaves
    // the plant unchanged.
    const auto read = [&](const char* key, auto payload) {
        reader(key, payload);
        plant.form = std::move(payload.value);
    };
    if (reader.contains("legacy")) read("legacy", Payload<CoolingModel::Summary>{});
    else if (reader.contains("firstOrder")) read("firstOrder", Payload<FirstOrderPlant>{});
    else read("twoState", Payload<TwoStatePlant>{});
}

} // namespace aerlo
