/*
 * Chooses the colours, symbols and text of a live activity from its kind and state, and mixes
 * colours in OKLab. A finished or failed phase decides first, then a running standby card, and
 * only then the kind; activityTint and titleSymbol both follow this order, so colour and symbol
 * agree. titleColor builds on activityTint and darkens its result through mixPerceptual. All
 * functions depend on their arguments and the constant palette alone.
 */
#include "ActivityStyle.h"

#include <algorithm>
#include <cmath>

namespace aerlo::activityStyle {

namespace {

using Phase = ContentState::Phase;

// The test of state.cooling must come before the access to isStandby, since the cooling part may
// be absent.
bool isStandbyCard(const ContentState& state) {
    return state.phase == Phase::running && state.cooling && state.cooling->isStandby;
}

// The sRGB curve to linear light, where 0.5 becomes about 0.214; the matrices in toLab expect
// linear values.
double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
// The inverse of toLinear. The clamp is needed because a mix made in OKLab can land slightly
// outside what sRGB can show.
double toGamma(double c) {
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return std::clamp(v, 0.0, 1.0);
}

struct Lab {
    double l = 0, a = 0, b = 0;
};

// The first matrix's rows each sum to 1, so white gives l = m = s = 1 and ends at lightness 1 with
// a and b at 0; black gives zeros throughout.
Lab toLab(Rgb colour) {
    const double r = toLinear(colour.red), g = toLinear(colour.green), b = toLinear(colour.blue);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Undoes toLab step by step, cubing where it took cube roots. The constants of the two functions
// belong together and must change as a pair.
Rgb fromLab(Lab lab) {
    const double l = std::pow(lab.l + 0.3963377774 * lab.a + 0.2158037573 * lab.b, 3);
    const double m = std::pow(lab.l - 0.1055613458 * lab.a - 0.0638541728 * lab.b, 3);
    const double s = std::pow(lab.l - 0.0894841775 * lab.a - 1.2914855480 * lab.b, 3);
    return {toGamma(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
            toGamma(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
            toGamma(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

} // namespace

Rgb kindTint(Kind kind) {
    switch (kind) {
    case Kind::benchmark: return palette::benchmark;
    case Kind::calibration: return palette::calibration;
    case Kind::healthCheck: return palette::health;
    case Kind::cooling: return palette::heat[0];
    }
    // Reached only by a value outside the listed kinds. Without a default case, compilers can warn
    // when a new kind is not handled.
    return palette::heat[0];
}

Rgb activityTint(const ContentState& state, Kind kind) {
    if (state.phase == Phase::finished) return palette::green;
    if (state.phase == Phase::failed) return palette::orange;
    if (isStandbyCard(state)) return palette::standby;
    return kindTint(kind);
}

Rgb setupTint(char setup) {
    switch (setup) {
    case '0': return palette::gray;
    case '1': return palette::purple;
    case '2': return palette::calibration;
    default: return palette::benchmark;
    }
}

Rgb currentSetupTint(const AerloActivityAttributes::Benchmark& benchmark) {
    // The sign is tested before the cast, as a negative index would turn into a huge one. With 12
    // setups, index 11 is the last inside and 12 falls back to '3'.
    const bool inside = benchmark.index >= 0 && std::size_t(benchmark.index) < benchmark.setups.size();
    return setupTint(inside ? benchmark.setups[std::size_t(benchmark.index)] : '3');
}

// An amount of 0 gives `from` and 1 gives `to`, up to rounding. The amount is not clamped, only
// the resulting channels are.
Rgb mixPerceptual(Rgb from, Rgb to, double amount) {
    const Lab a = toLab(from), b = toLab(to);
    return fromLab({a.l + (b.l - a.l) * amount, a.a + (b.a - a.a) * amount, a.b + (b.b - a.b) * amount});
}

std::string titleSymbol(const ContentState& state, Kind kind) {
    if (state.phase == Phase::finished) return "checkmark.circle.fill";
    if (state.phase == Phase::failed) return "exclamationmark.triangle.fill";
    if (isStandbyCard(state)) return "thermometer.medium";
    switch (kind) {
    case Kind::benchmark: return "stopwatch.fill";
    case Kind::calibration: return "waveform";
    case Kind::healthCheck: return "stethoscope";
    case Kind::cooling: return "snowflake";
    }
    return "snowflake";
}

Rgb titleColor(const ContentState& state, Kind kind, bool dark) {
    const Rgb colour = activityTint(state, kind);
    // Black is zero in OKLab, so mixing in a quarter scales all three coordinates by 0.75 and
    // linear light by 0.75³, about 0.42. A full channel of 1.0 comes out near 0.68.
    return dark ? colour : mixPerceptual(colour, palette::black, 0.25);
}

std::string titleText(const AerloActivityAttributes& attributes, const ContentState& state) {
    // A running cooling activity can change its title through its state; otherwise the attributes'
    // title is shown.
    return state.phase == Phase::running && state.cooling ? state.cooling->title : attributes.title;
}

} // namespace aerlo::activityStyle
