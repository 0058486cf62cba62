/*
 * Turns one progress value into the look of each glyph. A caller maps its progress onto the range
 * with localProgress, then passes the result to sliceLook for each glyph, which derives opacity,
 * drop, blur and glow from sliceReveal and glowStrength. The functions keep no state apart from
 * the constant palette.
 */
#include "Views/Kit/RevealMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace aerlo::reveal {

const std::vector<Rgb>& palette() {
    static const std::vector<Rgb> colours{
        {0.35, 0.56, 1.0}, {0.67, 0.42, 1.0}, {1.0, 0.42, 0.62}, {1.0, 0.62, 0.27}};
    return colours;
}

double localProgress(double progress, double lower, double upper) {
    // A caller's slip never hides the text for good.
    if (std::isnan(progress))
        return 1;
    const double width = std::max(upper - lower, 0.0001);
    // Not capped at 1, so callers can tell that the range is over by testing for 1 or more.
    return std::max((progress - lower) / width, 0.0);
}

double sliceReveal(double t, double position, double band) {
    const double width = std::max(band, 0.0001);
    // With a band of 0.22 and t = 0.5 the front stands at 0.61, so a glyph at 0.5 is (0.61 - 0.5)
    // / 0.22 = 0.5 revealed.
    return std::clamp((t * (width + 1) - position) / width, 0.0, 1.0);
}

double glowStrength(double reveal) {
    return std::sin(reveal * std::numbers::pi);
}

Rgb colourAt(const std::vector<Rgb>& colours, double position) {
    if (colours.empty())
        return {};
    const auto count = int(colours.size());
    if (count == 1)
        return colours.front();
    const double x = std::clamp(position, 0.0, 1.0) * (count - 1);
    // The cap keeps j + 1 inside the list at position 1, where share becomes 1. With four colours,
    // position 0.5 gives x = 1.5, half-way between the second and third.
    const int j = std::min(count - 2, int(x));
    const double share = x - j;
    const Rgb& from = colours[j];
    const Rgb& to = colours[j + 1];
    return {from.red + (to.red - from.red) * share, from.green + (to.green - from.green) * share,
            from.blue + (to.blue - from.blue) * share};
}

SliceLook sliceLook(double t, int index, int count, double band) {
    SliceLook look;
    if (count <= 0)
        return look;
    look.position = double(index) / count;
    const double f = sliceReveal(t, look.position, band);
    if (f <= 0)
        return look;
    look.opacity = f;
    if (f < 1) {
        look.drop = 4 * (1 - f);
        look.blur = 5 * (1 - f);
    }
    const double g = glowStrength(f);
    // The sine of pi is not exactly 0 in floating point; the threshold keeps a finished glyph from
    // asking for a glow.
    if (g > 0.02) {
        look.glow = g;
        look.glowBlur = 2 + 4 * (1 - f);
    }
    return look;
}

} // namespace aerlo::reveal
