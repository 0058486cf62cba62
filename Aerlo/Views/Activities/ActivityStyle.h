#pragma once

// The colours and marks every live-activity view shares: the palette, the tints of a kind and of an activity in
// its phase, the title row's symbol, colour and text, and the setup colours of the benchmark. Plain values, so
// tests read them as the views do.

#include "Widgets/LiveActivity.h"

#include <array>
#include <string>

namespace aerlo::activityStyle {

using Kind = AerloActivityAttributes::Kind;
using ContentState = AerloActivityAttributes::ContentState;

struct Rgb {
    double red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

namespace palette {
inline constexpr Rgb benchmark{1.0, 0.42, 0.16};
inline constexpr Rgb amber{1.0, 0.68, 0.15};
inline constexpr Rgb calibration{1.0, 0.28, 0.5};
inline constexpr Rgb violet{0.62, 0.36, 1.0};
inline constexpr Rgb health{0.1, 0.82, 0.62};
inline constexpr Rgb standby{0.2, 0.8, 0.75};
// Cool to hot; the cooling tint is the first.
inline constexpr std::array<Rgb, 4> heat{Rgb{0.2, 0.6, 1.0}, Rgb{0.2, 0.85, 0.85}, Rgb{1.0, 0.75, 0.2},
                                         Rgb{1.0, 0.3, 0.2}};
// The desktop's standard colours for what the system names green, orange, gray and purple.
inline constexpr Rgb green{0.2, 0.78, 0.35};
inline constexpr Rgb orange{1.0, 0.58, 0.0};
inline constexpr Rgb gray{0.56, 0.56, 0.58};
inline constexpr Rgb purple{0.69, 0.32, 0.87};
inline constexpr Rgb black{0, 0, 0};
} // namespace palette

Rgb kindTint(Kind kind);
// Green once finished, orange once failed, the standby teal for a standby card, else the kind's tint.
Rgb activityTint(const ContentState& state, Kind kind);
// "0" gray, "1" purple, "2" the calibration pink, anything else the benchmark orange.
Rgb setupTint(char setup);
// The setup colour of the run in progress ("3" when the index lies outside the schedule).
Rgb currentSetupTint(const AerloActivityAttributes::Benchmark& benchmark);
// `from` moved towards `to` by `amount` in a perceptual colour space (OKLab), so the hue holds.
Rgb mixPerceptual(Rgb from, Rgb to, double amount);

// The title row: its symbol, its colour (a darker shade on a light background) and its text.
std::string titleSymbol(const ContentState& state, Kind kind);
Rgb titleColor(const ContentState& state, Kind kind, bool dark);
std::string titleText(const AerloActivityAttributes& attributes, const ContentState& state);

} // namespace aerlo::activityStyle
