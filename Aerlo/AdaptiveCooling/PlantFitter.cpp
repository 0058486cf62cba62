/*
 * Cuts recorded samples into gapless series and fits thermal models with one or two time constants
 * to them. For each time constant on a fixed grid the remaining coefficients follow from a linear
 * least-squares problem with sign limits, and the plant with the smallest forecast error on
 * separate validation series is kept. The arithmetic takes neighbouring samples to be 10 s apart,
 * which is why the series are cut at gaps.
 */
#include "AdaptiveCooling/PlantFitter.h"

#include "Numerics/Ridge.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aerlo::ThermalPlantFitter {
namespace {

constexpr double maximumGap = 15;
// In samples: one forecast starts every 5 minutes.
constexpr int originSpacing = 30;

// Constant, power, and power weighted by the fan effect. Dividing by 50 keeps the columns of
// similar size: 100 W with an effective fan of 0.5 gives 1, 2 and 1.
Eigen::Vector3d regressors(double power, double fanLevel) {
    return {1, power / 50, power * effectiveFan(fanLevel) / 50};
}

bool allFinite(const Eigen::VectorXd& v) { return v.allFinite(); }

struct SeriesBuilder {
    std::vector<Series>& out;
    Series open;
    void close() {
        // A series that is too short is dropped without notice. The reset afterwards is needed in
        // both cases, as `open` is either moved from or holds the rejected samples.
        if (open.size() >= minimumLength) out.push_back(std::move(open));
        open = Series{};
    }
};

} // namespace

std::vector<Series> series(std::span<const std::span<const ThermalSample>> runs, TemperatureSource source) {
    const auto index = std::size_t(source);
    std::vector<Series> result;
    for (const auto& run : runs) {
        SeriesBuilder builder{result, {}};
        const ThermalSample* previous = nullptr; // the previous usable sample
        for (const ThermalSample& sample : run) {
            const bool usable = sample.temps[index] != ThermalSample::noValue &&
                                sample.watts != ThermalSample::noValue && sample.fanLevel != ThermalSample::noFan;
            // A sample lacking temperature, power or fan level ends the series. Clearing
            // `previous` lets the next usable sample start afresh.
            if (!usable) {
                builder.close();
                previous = nullptr;
                continue;
            }
            if (previous != nullptr && double(sample.seconds) - double(previous->seconds) > maximumGap)
                builder.close();
            // A series lies either wholly inside or wholly outside a benchmark, so callers can
            // sort it by one flag.
            if (!builder.open.temps.empty() && sample.isDuringBenchmark() != builder.open.benchmark) builder.close();
            if (builder.open.temps.empty()) {
                builder.open.start = sample.seconds;
                builder.open.benchmark = sample.isDuringBenchmark();
            }
            // Temperatures are stored in hundredths: 6550 becomes 65.5.
            builder.open.temps.push_back(double(sample.temps[index]) / 100);
            builder.open.powers.push_back(double(*sample.power()));
            builder.open.fans.push_back(double(*sample.fan()));
            previous = &sample;
        }
        builder.close();
    }
    return result;
}

std::array<double, 20> candidates(TemperatureSource source) {
    double low = 1, high = 90;
    switch (source) {
    case TemperatureSource::cpu:
    case TemperatureSource::gpu: low = 0.25, high = 5; break;
    case TemperatureSource::ssd:
    case TemperatureSource::memory: low = 0.3, high = 20; break;
    case TemperatureSource::overall:
    case TemperatureSource::battery: break;
    }
    std::array<double, 20> taus{};
    // Spaced by a constant factor and not a constant difference: from 0.25 to 5 minutes each value
    // is about 1.17 times the one before.
    for (int j = 0; j < 20; ++j) taus[std::size_t(j)] = low * std::pow(high / low, j / 19.0);
    return taus;
}

// Solves for all coefficients, removes those with a forbidden sign and solves again with the rest
// until none offends. Gives nothing when the solver fails or no coefficient is left.
std::optional<Eigen::VectorXd> solveSigned(const Eigen::MatrixXd& a, const Eigen::VectorXd& b,
                                           const std::vector<int>& nonNegative,
                                           const std::vector<int>& nonPositive, double lambda) {
    const int n = int(b.size());
    std::vector<bool> dropped(std::size_t(n), false);
    // Every repeat removes at least one limited coefficient, so this many repeats are enough.
    const std::size_t limit = nonNegative.size() + nonPositive.size();
    for (std::size_t iteration = 0;; ++iteration) {
        std::vector<int> active;
        for (int i = 0; i < n; ++i)
            if (!dropped[std::size_t(i)]) active.push_back(i);
        if (active.empty()) return std::nullopt;
        Eigen::MatrixXd sub(active.size(), active.size());
        Eigen::VectorXd rhs(active.size());
        for (std::size_t r = 0; r < active.size(); ++r) {
            rhs(Eigen::Index(r)) = b(active[r]);
            for (std::size_t c = 0; c < active.size(); ++c) sub(Eigen::Index(r), Eigen::Index(c)) = a(active[r], active[c]);
        }
        const auto solved = solveRidge(std::move(sub), std::move(rhs), lambda);
        if (!solved) return std::nullopt;
        // Removed coefficients stay at zero, which satisfies either sign limit.
        Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
        for (std::size_t r = 0; r < active.size(); ++r) x(active[r]) = (*solved)(Eigen::Index(r));

        bool violated = false;
        for (int i : nonNegative)
            if (x(i) < 0) dropped[std::size_t(i)] = violated = true;
        for (int i : nonPositive)
            if (x(i) > 0) dropped[std::size_t(i)] = violated = true;
        if (!violated) return x;
        if (iteration == limit) return std::nullopt;
    }
}

double validationError(const ThermalPlant& plant, std::span<const Series> series, int horizon) {
    double sum = 0;
    long count = 0;
    if (horizon >= 1) {
        for (const Series& s : series) {
            const std::size_t n = s.size();
            // Written as a sum because the sizes are unsigned; it also ensures that the
            // subtraction in the loop below cannot wrap around. With 100 samples and a horizon of
            // 30, forecasts start at samples 30 and 60.
            if (std::size_t(horizon) + 30 >= n) continue;
            for (std::size_t o = originSpacing; o < n - std::size_t(horizon); o += originSpacing) {
                const double predicted = s.forecast(plant, o, horizon);
                if (!std::isfinite(predicted)) continue;
                sum += std::abs(predicted - s.temps[o + std::size_t(horizon)]);
                ++count;
            }
        }
    }
    // Infinite and not zero when no forecast counted, so an untested plant cannot look perfect.
    return count > 0 ? sum / double(count) : std::numeric_limits<double>::infinity();
}

std::optional<FirstOrderPlant> fitFirstOrder(std::span<const Series> fitting, std::span<const Series> validation,
                                             TemperatureSource source, int horizon) {
    std::optional<FirstOrderPlant> best;
    double bestError = 0;
    for (double tau : candidates(source)) {
        // The share of the distance to the steady temperature that is left after 10 s, with tau in
        // minutes: 1 minute gives about 0.846.
        const double rho = std::exp(-10 / (tau * 60));
        Eigen::Matrix3d a = Eigen::Matrix3d::Zero();
        Eigen::Vector3d b = Eigen::Vector3d::Zero();
        for (const Series& s : fitting) {
            for (std::size_t i = 0; i + 1 < s.size(); ++i) {
                // Solves the cooling step for the steady temperature it was heading to, which is
                // linear in the regressors. At tau = 1 minute, a rise from 60 to 61 °C points to
                // about 66.5 °C.
                const double y = (s.temps[i + 1] - rho * s.temps[i]) / (1 - rho);
                const Eigen::Vector3d u = regressors(s.powers[i], s.fans[i]);
                a.noalias() += u * u.transpose();
                b.noalias() += u * y;
            }
        }
        // The power coefficient may not be negative and the one for power times fan may not be
        // positive; the constant is free.
        const auto c = solveSigned(a, b, {1}, {2}, 1e-6);
        if (!c || !allFinite(*c)) continue;
        FirstOrderPlant plant{tau, {(*c)(0), (*c)(1), (*c)(2)}};
        // The coefficients come from the fitting series, but tau is chosen by the error on the
        // validation series.
        const double error = validationError(ThermalPlant{plant}, validation, horizon);
        if (!std::isfinite(error)) continue;
        if (!best || error < bestError) {
            best = std::move(plant);
            bestError = error;
        }
    }
    return best;
}

std::optional<TwoStatePlant> fitTwoState(std::span<const Series> fitting, std::span<const Series> validation,
                                         TemperatureSource source, int horizon) {
    const auto taus = candidates(source);
    std::optional<TwoStatePlant> best;
    double bestError = 0;
    // Tries 15 pairs, using every third grid value. Slow is at least six grid places above fast,
    // so the two states remain distinct.
    for (std::size_t fast = 0; fast <= 12; fast += 3) {
        for (std::size_t slow = fast + 6; slow < taus.size(); slow += 3) {
            const double rhoFast = std::exp(-10 / (taus[fast] * 60));
            const double rhoSlow = std::exp(-10 / (taus[slow] * 60));
            Eigen::Matrix<double, 6, 6> a = Eigen::Matrix<double, 6, 6>::Zero();
            Eigen::Matrix<double, 6, 1> b = Eigen::Matrix<double, 6, 1>::Zero();
            for (const Series& s : fitting) {
                const std::size_t n = s.size();
                if (n == 0) continue;
                // Both states start as if the first sample's load had lasted long enough to
                // settle, which is only a guess.
                Eigen::Vector3d zFast = regressors(s.powers[0], s.fans[0]);
                Eigen::Vector3d zSlow = zFast;
                // Samples in the warm-up move the states but are left out of the fit, so the
                // guessed start loses influence. A slow tau of 5 minutes skips 30 samples, though
                // never more than half the series.
                const std::size_t warmUp = std::min(n / 2, std::size_t(taus[slow] * 60 / 10));
                for (std::size_t j = 1; j < n; ++j) {
                    // The load at the previous sample drives the state at this one, so the inputs
                    // lag the temperature by one step.
                    const Eigen::Vector3d u = regressors(s.powers[j - 1], s.fans[j - 1]);
                    zFast = rhoFast * zFast + (1 - rhoFast) * u;
                    zSlow = rhoSlow * zSlow + (1 - rhoSlow) * u;
                    if (j < warmUp) continue;
                    Eigen::Matrix<double, 6, 1> phi;
                    // Columns 0 to 2 belong to the fast state and 3 to 5 to the slow one. The sign
                    // limits below, 1 and 4 for power and 2 and 5 for power times fan, depend on
                    // this order.
                    phi << zFast, zSlow;
                    a.noalias() += phi * phi.transpose();
                    b.noalias() += phi * s.temps[j];
                }
            }
            const auto c = solveSigned(a, b, {1, 4}, {2, 5}, 1e-4);
            if (!c || !allFinite(*c)) continue;
            TwoStatePlant plant{taus[fast], taus[slow], std::vector<double>(c->data(), c->data() + 6), 0.5, 0.1};
            const double error = validationError(ThermalPlant{plant}, validation, horizon);
            if (!std::isfinite(error)) continue;
            // The strict comparison keeps the earlier pair when two errors are equal.
            if (!best || error < bestError) {
                best = std::move(plant);
                bestError = error;
            }
        }
    }
    return best;
}

} // namespace aerlo::ThermalPlantFitter
