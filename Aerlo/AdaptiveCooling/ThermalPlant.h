#pragma once

// Small learned models of how one temperature source answers system power P (W) and fan level f (0…1), stepped
// every 10 s. Every target level has the form c0 + P/50 × (c1 + eff(f) × c2) with eff(f) = 2g / (g + 1),
// g = f clamped to 0…1; time constants are in minutes.

#include "Platform/JsonCoding.h"
#include "Sensing/CoolingModel.h"

#include <array>
#include <span>
#include <utility>
#include <variant>
#include <vector>

namespace aerlo {

double effectiveFan(double fanLevel);
// c0 + P/50 × (c1 + eff(f) × c2).
double targetLevel(double c0, double c1, double c2, double power, double fanLevel);

struct FirstOrderPlant {
    double tau = 0;        // minutes
    std::vector<double> c; // c0, c1, c2

    bool operator==(const FirstOrderPlant&) const = default;
};

// The temperature as the sum of a fast and a slow state, each relaxing toward its own target level.
struct TwoStatePlant {
    double tauFast = 0;
    double tauSlow = 0;
    std::vector<double> c; // c[0…2] the fast state's level, c[3…5] the slow state's
    double gainFast = 0.5; // share of a measurement error given to each state when history is assimilated
    double gainSlow = 0.1;

    bool operator==(const TwoStatePlant&) const = default;
    // The target level of state 0 (fast) or 1 (slow).
    double target(int state, double power, double fanLevel) const;
};

struct ThermalPlant {
    // What a manifest channel's champion is: `previous` is a legacy plant of the last promoted standard model.
    enum class Kind { legacy, previous, firstOrder, twoState };

    // legacy: the steady-state summary of the learned cooling model.
    using Form = std::variant<CoolingModel::Summary, FirstOrderPlant, TwoStatePlant>;
    Form form;

    bool operator==(const ThermalPlant&) const = default;

    // A plant carries enough coefficients to be stepped (3, or 6 for two states). One that does not predicts
    // NaN, which every caller drops.
    bool isWellFormed() const;

    // A plant simulated from a starting state (below).
    class Cursor;

    // A cursor started from a recent history of temperatures, powers and fan levels spaced `dt` apart: the
    // two-state observer's assimilation, or the last temperature for the one-state forms.
    Cursor cursor(std::span<const double> temps, std::span<const double> powers, std::span<const double> fans,
                  double dt = 10) const;
    // The two-state observer's (fast, slow) after assimilating the history.
    std::pair<double, double> observe(std::span<const double> temps, std::span<const double> powers,
                                      std::span<const double> fans, double dt) const;

    // The prediction `steps` 10-s steps after position `origin` (≥ 30) of a series, started from the 31
    // values up to the origin and driven by the powers and fan levels that actually followed.
    double forecast(std::span<const double> temps, std::span<const double> powers, std::span<const double> fans,
                    std::size_t origin, int steps) const;

    friend void encode(json::Writer& writer, const ThermalPlant& plant);
    friend void decode(const json::Reader& reader, ThermalPlant& plant);
};

// A plant simulated from a starting state; `fast` is the whole temperature for the one-state forms.
class ThermalPlant::Cursor {
public:
    Cursor(const ThermalPlant& plant, double dt, double fast, double slow);
    // Advances by `dt` under `power` and `fanLevel`; the predicted temperature.
    double step(double power, double fanLevel);

    const ThermalPlant& plant() const { return plant_; }
    double dt() const { return dt_; }
    double fast() const { return fast_; }
    double slow() const { return slow_; }
    // Moves the states by a share of a measurement error, as the observer does.
    void correct(double fastBy, double slowBy) {
        fast_ += fastBy;
        slow_ += slowBy;
    }

private:
    ThermalPlant plant_;
    double dt_;
    double fast_;
    double slow_;
    bool twoStates_ = false;
    bool wellFormed_ = false;
    double aFast_ = 0, aSlow_ = 0;
    std::array<double, 6> c_{};
};

constexpr std::array<std::pair<ThermalPlant::Kind, const char*>, 4> rawValues(ThermalPlant::Kind) {
    return {{{ThermalPlant::Kind::legacy, "legacy"},
             {ThermalPlant::Kind::previous, "previous"},
             {ThermalPlant::Kind::firstOrder, "firstOrder"},
             {ThermalPlant::Kind::twoState, "twoState"}}};
}

template <class Coder> void describe(Coder& c, FirstOrderPlant& p) {
    c("tau", p.tau);
    c("c", p.c);
}

template <class Coder> void describe(Coder& c, TwoStatePlant& p) {
    c("tauFast", p.tauFast);
    c("tauSlow", p.tauSlow);
    c("c", p.c);
    c("gainFast", p.gainFast);
    c("gainSlow", p.gainSlow);
}

} // namespace aerlo
